// Mirroring colliders and bodies in Bullet: building their objects, placing them, and
// writing the poses of moved bodies back to their transforms.
#include <algorithm>

#include "engine/log.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"

namespace Zorvikon {

// The caller owns the shape and must keep it for as long as a Bullet object uses it, because
// Bullet holds only a plain pointer. A kind other than these three gives null.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape)
{
    switch (shape.kind) {
    case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule: {
        // Bullet measures the straight part between the two round ends.
        const float straight = std::max(0.0f, shape.height - 2.0f * shape.radius);
        // Axis 0 is x and 2 is z; any other value means y. Height 2 with radius 0.5 leaves a
        // straight part of 1. Height 1 with radius 0.75 would leave -0.5, which is held at 0 and
        // makes a ball of radius 0.75.
        if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, straight);
        if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, straight);
        return std::make_unique<btCapsuleShape>(shape.radius, straight);
    }
    }
    return nullptr;
}

namespace {

const glm::quat kUpright{1.0f, 0.0f, 0.0f, 0.0f};

bool IsIdentity(glm::vec3 offset, glm::quat turn)
{
    constexpr float kTolerance = 1e-6f;
    // A quaternion and its negative are the same rotation, so w may be near 1 or near -1.
    return glm::all(glm::lessThanEqual(glm::abs(offset), glm::vec3(kTolerance))) &&
           std::abs(std::abs(turn.w) - 1.0f) <= kTolerance;
}

// Where a collider sits in the world: its centre through its object's transform.
void WorldPose(const Collider& collider, bool upright, glm::vec3& position, glm::quat& rotation)
{
    const Transform& transform = collider.transform();
    // The centre goes through the whole matrix, scale included: centre (0, 1, 0) on an unturned
    // object at (5, 0, 0) with scale 2 lands at (5, 2, 0).
    position = glm::vec3(transform.LocalToWorld() * glm::vec4(collider.Center(), 1.0f));
    // A character's capsule stands upright whatever its object's turn.
    rotation = upright ? kUpright : transform.Rotation();
}

btVector3 InertiaOf(const BodyEntry& body, const btCollisionShape& shape, float mass)
{
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (body.parts.empty()) {
        // No shape to measure: a ball of half a unit's inertia.
        const float ball = 0.4f * mass * 0.25f;
        // Two fifths of the mass times the squared radius, which is 0.25 for a radius of 0.5. A
        // mass of 10 gives 1 about each axis.
        inertia = btVector3(ball, ball, ball);
    } else {
        shape.calculateLocalInertia(mass, inertia);
    }
    return inertia;
}

}  // namespace

// Settles whether a collider is a solid part of a dynamic body or has a Bullet object of its own,
// and moves it from one to the other when that has changed. A pose that is not finite ends the
// sync before anything in the entry is touched.
void PhysicsWorld::Impl::SyncEntry(PhysicsEntry& entry)
{
    Collider& collider = *entry.collider;
    glm::vec3 position;
    glm::quat rotation;
    WorldPose(collider, entry.controller, position, rotation);
    if (!IsFinite(position) || !IsFinite(rotation)) {
        Log::Warning("The collider of \"" + collider.object().Name() +
                     "\" is at a position that is not a number; it stays where it was.");
        return;
    }
    const ColliderShape shape = collider.ScaledShape(glm::abs(collider.transform().LossyScale()));
    Rigidbody* attached = collider.AttachedRigidbody();
    entry.attached = attached;
    // Triggers and controllers are kept out of the body's shape even when attached to one, and so
    // get a kinematic object of their own below.
    BodyEntry* body = attached && !collider.IsTrigger() && !entry.controller ? BodyOf(*attached) : nullptr;
    if (body) {
        // Part of a dynamic body: the body rebuilds its shape with it.
        DetachObject(entry);
        entry.built = shape;
        entry.position = position;
        entry.rotation = rotation;
        entry.trigger = false;
        if (entry.part != body) {
            JoinBody(entry, body);
        } else {
            // A part already in place still forces a rebuild, since its shape or its offset from
            // the body may have changed.
            body->rebuild = true;
            MarkDirty(*body);
        }
        return;
    }
    if (entry.part) JoinBody(entry, nullptr);
    const bool movable = attached != nullptr || entry.controller;
    const bool moved = position != entry.position || rotation != entry.rotation;
    entry.position = position;
    entry.rotation = rotation;
    // A collider that has just left a body has no object, so the first test builds it one. A
    // change of trigger or movable state also needs a new object, because flags and object type
    // are chosen when it is built.
    if (!entry.object || shape != entry.built || collider.IsTrigger() != entry.trigger || movable != entry.movable) {
        entry.movable = movable;
        RebuildObject(entry, shape);
    } else if (moved) {
        Place(entry);
        // Queries look through Bullet's bounds first, and without this they would search the old
        // place until the next step refreshed them.
        world.updateSingleAabb(entry.object.get());
    }
    entry.swept = false;
}

void PhysicsWorld::Impl::DetachObject(PhysicsEntry& entry)
{
    // The order matters: out of the world first, then the object, and last the shape it points to.
    // For a movable entry this call also removes the rigid body properly, as Bullet's dynamics
    // world recognizes one here.
    if (entry.object) world.removeCollisionObject(entry.object.get());
    entry.object.reset();
    entry.shape.reset();
}

void PhysicsWorld::Impl::RebuildObject(PhysicsEntry& entry, const ColliderShape& shape)
{
    DetachObject(entry);
    entry.built = shape;
    entry.trigger = entry.collider->IsTrigger();
    entry.shape = MakeShape(shape);
    const int flags = entry.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (entry.movable) {
        // Kinematic: Bullet moves it nowhere, but knows it moves, and with what velocity.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, entry.shape.get());
        auto body = std::make_unique<btRigidBody>(info);
        // Setting the flags replaces the static flag Bullet gives to a body of zero mass.
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        entry.object = std::move(body);
    } else {
        entry.object = std::make_unique<btCollisionObject>();
        entry.object->setCollisionShape(entry.shape.get());
        entry.object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        // As Bullet keeps its own static bodies: what sleeps on it is left asleep.
        entry.object->setActivationState(ISLAND_SLEEPING);
    }
    // Set before the object enters the world, so whatever meets it there can find the entry. The
    // entry must therefore stay at one address, which it does by being held through a unique_ptr.
    entry.object->setUserPointer(&entry);
    entry.object->setUserIndex(kColliderEntry);
    // Cleared before Place, so a newly built object starts without a velocity from a pose it never
    // had.
    entry.swept = false;
    Place(entry);
    if (entry.movable)
        world.addRigidBody(static_cast<btRigidBody*>(entry.object.get()));
    else
        world.addCollisionObject(entry.object.get());
}

void PhysicsWorld::Impl::Place(PhysicsEntry& entry)
{
    const btTransform pose(ToBullet(entry.rotation), ToBullet(entry.position));
    entry.object->setWorldTransform(pose);
    // Left behind, the last pose makes Bullet see the move as a velocity over the step.
    if (!(entry.swept && entry.movable)) entry.object->setInterpolationWorldTransform(pose);
}

void PhysicsWorld::Impl::JoinBody(PhysicsEntry& entry, BodyEntry* body)
{
    if (BodyEntry* previous = entry.part) {
        // The old body still has this collider in its Bullet shape until it is rebuilt, hence the
        // marking.
        std::erase(previous->parts, &entry);
        previous->rebuild = true;
        MarkDirty(*previous);
    }
    entry.part = body;
    if (!body) return;
    // In joining order, so a body's shape is the same however its colliders came.
    auto at = std::find_if(body->parts.begin(), body->parts.end(),
                           [&entry](const PhysicsEntry* part) { return part->serial > entry.serial; });
    // With parts of serials 2, 5 and 9, a collider of serial 7 goes in before 9. RebuildBody adds
    // children in this order, which is what lets EntryOf use a child index as an index into
    // `parts`.
    body->parts.insert(at, &entry);
    body->rebuild = true;
    MarkDirty(*body);
}

void PhysicsWorld::Impl::SyncBody(BodyEntry& body)
{
    if (body.rebuild) {
        RebuildBody(body);
        return;
    }
    const Transform& transform = body.body->transform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    // The comparison is exact, which works because WriteBack stores the pose as read back from the
    // transform. A NaN never equals anything, so it gets past this line to the check below.
    if (position == body.position && rotation == body.rotation) return;
    if (!IsFinite(position) || !IsFinite(rotation)) {
        Log::Warning("The body of \"" + body.body->object().Name() +
                     "\" is at a position that is not a number; it stays where it was.");
        return;
    }
    // Moved by code: it is there now, keeping its velocity.
    body.position = position;
    body.rotation = rotation;
    const btTransform pose(ToBullet(rotation), ToBullet(position));
    body.rigid->setWorldTransform(pose);
    body.rigid->setInterpolationWorldTransform(pose);
    body.rigid->activate(true);
    world.updateSingleAabb(body.rigid.get());
}

void PhysicsWorld::Impl::TakeOut(BodyEntry& body)
{
    if (!body.rigid) return;
    // The component keeps the velocities until the body is back.
    body.body->velocity_ = FromBullet(body.rigid->getLinearVelocity());
    body.body->angularVelocity_ = FromBullet(body.rigid->getAngularVelocity());
    world.removeRigidBody(body.rigid.get());
    body.rigid.reset();
}

void PhysicsWorld::Impl::RebuildBody(BodyEntry& body)
{
    Rigidbody& component = *body.body;
    // Comes first, since the old rigid body points to the shapes cleared below. If the pose turns
    // out not to be finite, the body stays out and `rebuild` stays true, so a later sync tries
    // again.
    TakeOut(body);
    const Transform& transform = component.transform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    if (!IsFinite(position) || !IsFinite(rotation)) {
        Log::Warning("The body of \"" + component.object().Name() +
                     "\" is at a position that is not a number; it waits out of the world.");
        return;
    }
    body.position = position;
    body.rotation = rotation;
    body.rebuild = false;
    body.shapes.clear();
    body.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.parts.size()));
    const glm::quat inverse = glm::inverse(rotation);
    btCollisionShape* shape = body.compound.get();
    for (std::size_t i = 0; i < body.parts.size(); ++i) {
        PhysicsEntry& part = *body.parts[i];
        WorldPose(*part.collider, false, part.position, part.rotation);
        part.built = part.collider->ScaledShape(glm::abs(part.collider->transform().LossyScale()));
        part.childIndex = static_cast<int>(i);
        // The part's place as seen from the body, in world units. For a body at (10, 0, 0) turned
        // 90 degrees about y, a part at (10, 0, -2) has the offset (2, 0, 0).
        const glm::vec3 offset = inverse * (part.position - position);
        const glm::quat turn = inverse * part.rotation;
        body.shapes.push_back(MakeShape(part.built));
        body.compound->addChildShape(btTransform(ToBullet(turn), ToBullet(offset)), body.shapes.back().get());
        // One collider at the body's origin needs no compound around it.
        if (body.parts.size() == 1 && IsIdentity(offset, turn)) shape = body.shapes.back().get();
    }
    btRigidBody::btRigidBodyConstructionInfo info(component.mass_, nullptr, shape, InertiaOf(body, *shape, component.mass_));
    info.m_startWorldTransform = btTransform(ToBullet(rotation), ToBullet(position));
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    body.rigid->setUserIndex(kBodyEntry);
    world.addRigidBody(body.rigid.get());
    // After the body is added, because adding gives it the world's gravity, which this replaces
    // with its own. The velocities follow, as these settings clear the spin of a body whose
    // rotation is frozen.
    ApplySettings(body, FromBullet(world.getGravity()));
    body.rigid->setLinearVelocity(ToBullet(component.velocity_));
    body.rigid->setAngularVelocity(ToBullet(component.freezeRotation_ ? glm::vec3(0.0f) : component.angularVelocity_));
}

void PhysicsWorld::Impl::ApplySettings(BodyEntry& body, glm::vec3 gravity)
{
    const Rigidbody& component = *body.body;
    btRigidBody& rigid = *body.rigid;
    // The inertia grows with the mass and has to be set along with it. The tensor Bullet keeps in
    // world space is then refreshed, as it is derived from it.
    if (rigid.getMass() != component.mass_) {
        rigid.setMassProps(component.mass_, InertiaOf(body, *rigid.getCollisionShape(), component.mass_));
        rigid.updateInertiaTensor();
    }
    rigid.setDamping(component.drag_, component.angularDrag_);
    rigid.setAngularFactor(component.freezeRotation_ ? 0.0f : 1.0f);
    if (component.freezeRotation_) rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    // Our own gravity per body, so a change of the world's reaches sleeping bodies too.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(ToBullet(component.useGravity_ ? gravity : glm::vec3(0.0f)));
    rigid.activate(true);
}

void PhysicsWorld::Impl::RemoveBody(BodyEntry& body)
{
    Rigidbody& component = *body.body;
    TakeOut(body);
    // The parts are released by hand, since JoinBody would erase from the list being walked.
    // Marked dirty, each gets an object of its own or joins another body at its next sync.
    for (PhysicsEntry* part : body.parts) {
        part->part = nullptr;
        MarkDirty(*part);
    }
    component.entry_ = nullptr;
    std::erase(dirtyBodies, &body);
    if (auto found = byObject.find(&component.object()); found != byObject.end()) {
        found->second.body = nullptr;
        if (found->second.colliders.empty()) byObject.erase(found);
    }
    // Copied because `body` is destroyed by what follows. The last body takes the free place:
    // removing slot 1 of four moves the body in slot 3 to 1 and updates its `slot`. The list's
    // order may change, its slots stay without gaps.
    const std::size_t slot = body.slot;
    if (slot + 1 != bodies.size()) {
        bodies[slot] = std::move(bodies.back());
        bodies[slot]->slot = slot;
    }
    bodies.pop_back();
}

void PhysicsWorld::WriteBack()
{
    Impl& impl = *impl_;
    impl.writingBack = true;
    for (auto& owned : impl.bodies) {
        BodyEntry& body = *owned;
        // A sleeping body has not moved, so its transform is left alone.
        if (!body.rigid || !body.rigid->isActive()) continue;
        const btTransform& pose = body.rigid->getWorldTransform();
        const glm::vec3 position = FromBullet(pose.getOrigin());
        const glm::quat rotation = glm::normalize(FromBullet(pose.getRotation()));
        if (position == body.position && rotation == body.rotation) continue;
        if (!IsFinite(position) || !IsFinite(rotation)) continue;
        Transform& transform = body.body->transform();
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // As the transform holds them, so the next sync sees no move of its own.
        body.position = transform.Position();
        body.rotation = transform.Rotation();
        // What rides along without being part of the body (its triggers, bodies on its
        // children) is placed again at the next sync.
        const Object& carrier = body.body->object();
        impl.ForEachCollider(carrier, [&](PhysicsEntry& entry) {
            if (entry.part != &body) impl.MarkDirty(entry);
        });
        // Starts at the children because ForEachBodyBelow includes the object it is given, and
        // this body is already in step with its transform.
        for (const Object* child : carrier.Children())
            impl.ForEachBodyBelow(*child, [&](BodyEntry& rider) { impl.MarkDirty(rider); });
    }
    impl.writingBack = false;
}

}  // namespace Zorvikon
