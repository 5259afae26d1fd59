#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Zorvikon {

// Our floats go to Bullet unconverted: the world is built against the single-precision
// library, never the double one beside it.
static_assert(sizeof(btScalar) == sizeof(float), "the physics world expects Bullet's single-precision build");

// What the world keeps for one collider.
struct PhysicsEntry {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    std::uint64_t serial = 0;  // order of joining: overlap results follow it
    std::size_t slot = 0;      // index in the world's list
    ColliderShape built;
    bool trigger = false;
    bool shapeDirty = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

namespace {

btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

PhysicsEntry* EntryOf(const btCollisionObject* object)
{
    return object ? static_cast<PhysicsEntry*>(object->getUserPointer()) : nullptr;
}

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape)
{
    switch (shape.kind) {
    case ColliderShape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
    case ColliderShape::Kind::Capsule: {
        // Bullet measures the straight part between the two round ends.
        const float straight = std::max(0.0f, shape.height - 2.0f * shape.radius);
        if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, straight);
        if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, straight);
        return std::make_unique<btCapsuleShape>(shape.radius, straight);
    }
    }
    return nullptr;
}

// Pairs of colliders that can never move against each other are not tracked at all.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override
    {
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        return !(first->isStaticObject() && second->isStaticObject());
    }
};

bool Accepts(const PhysicsEntry* entry, LayerMask mask, QueryTriggers triggers)
{
    if (!entry) return false;
    // A destroyed collider leaves queries at once, as it leaves the frame's calls.
    const Collider& collider = *entry->collider;
    if (collider.IsPendingDestroy() || collider.object().IsPendingDestroy()) return false;
    if (!mask.Contains(collider.object().Layer())) return false;
    return triggers == QueryTriggers::Collide || !collider.IsTrigger();
}

struct ClosestHit : btCollisionWorld::RayResultCallback {
    ClosestHit(LayerMask layerMask, QueryTriggers queryTriggers) : mask(layerMask), triggers(queryTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Accepts(EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    LayerMask mask;
    QueryTriggers triggers;
    btVector3 normal{0.0f, 0.0f, 0.0f};
};

}  // namespace

// Collects the colliders a query shape overlaps. Into `results` without allocating: kept in
// joining order, holding the earliest ones that fit. Or every one into `all`.
struct PhysicsWorld::OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject& queryShape, LayerMask layerMask, QueryTriggers queryTriggers,
                     std::span<Collider*> buffer, std::vector<PhysicsEntry*>* everything)
        : query(queryShape), mask(layerMask), triggers(queryTriggers), results(buffer), all(everything)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Accepts(EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override
    {
        if (point.getDistance() > 0.0f) return 0.0f;  // near, not touching
        const btCollisionObject* other =
            first->getCollisionObject() == &query ? second->getCollisionObject() : first->getCollisionObject();
        PhysicsEntry* entry = EntryOf(other);
        if (!entry) return 0.0f;
        if (all) {
            if (std::find(all->begin(), all->end(), entry) == all->end()) all->push_back(entry);
        } else {
            Keep(*entry);
        }
        return 0.0f;
    }

    static std::uint64_t SerialOf(const Collider* collider) { return collider->entry_->serial; }

    void Keep(const PhysicsEntry& entry)
    {
        const std::size_t kept = count;
        for (std::size_t i = 0; i < kept; ++i)
            if (results[i] == entry.collider) return;
        // Insertion into the sorted front; on a full buffer the latest joiner falls off.
        std::size_t at = kept;
        while (at > 0 && SerialOf(results[at - 1]) > entry.serial) --at;
        if (at >= results.size()) return;
        for (std::size_t i = std::min(kept, results.size() - 1); i > at; --i) results[i] = results[i - 1];
        results[at] = entry.collider;
        count = std::min(kept + 1, results.size());
    }

    const btCollisionObject& query;
    LayerMask mask;
    QueryTriggers triggers;
    std::span<Collider*> results;
    std::vector<PhysicsEntry*>* all;
    std::size_t count = 0;
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter pairFilter;
    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    std::vector<PhysicsEntry*> dirty;
    std::uint64_t nextSerial = 1;

    Impl()
    {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    }

    ~Impl()
    {
        for (auto& entry : entries) Detach(*entry);
    }

    void Detach(PhysicsEntry& entry)
    {
        if (entry.object) world.removeCollisionObject(entry.object.get());
        entry.object.reset();
        entry.shape.reset();
    }

    // Makes the Bullet object anew: a static object, or a kinematic body that Bullet
    // moves nowhere but knows to be movable.
    void Rebuild(PhysicsEntry& entry, const ColliderShape& shape)
    {
        Detach(entry);
        entry.built = shape;
        entry.trigger = entry.collider->IsTrigger();
        entry.shape = MakeShape(shape);
        int flags = entry.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
        if (entry.body) {
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, entry.shape.get());
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
            entry.object = std::move(body);
        } else {
            entry.object = std::make_unique<btCollisionObject>();
            entry.object->setCollisionShape(entry.shape.get());
            entry.object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        }
        entry.object->setUserPointer(&entry);
        Place(entry);
        if (entry.body)
            world.addRigidBody(static_cast<btRigidBody*>(entry.object.get()));
        else
            world.addCollisionObject(entry.object.get());
    }

    void Place(PhysicsEntry& entry)
    {
        btTransform pose(ToBullet(entry.rotation), ToBullet(entry.position));
        entry.object->setWorldTransform(pose);
        entry.object->setInterpolationWorldTransform(pose);
    }

    // Reads the collider's placement and shape; rebuilds or moves its Bullet object when
    // they changed.
    void Sync(PhysicsEntry& entry)
    {
        Collider& collider = *entry.collider;
        const Transform& transform = collider.transform();
        const glm::vec3 position = glm::vec3(transform.LocalToWorld() * glm::vec4(collider.Center(), 1.0f));
        const glm::quat rotation = transform.Rotation();
        const ColliderShape shape = collider.ScaledShape(glm::abs(transform.LossyScale()));
        Rigidbody* body = collider.AttachedRigidbody();
        if (!IsFinite(position)) {
            Log::Warning("The collider of \"" + collider.object().Name() + "\" is at a position that is not a number; it stays where it was.");
            return;
        }
        const bool moved = position != entry.position || rotation != entry.rotation;
        entry.position = position;
        entry.rotation = rotation;
        if (!entry.object || body != entry.body || shape != entry.built || collider.IsTrigger() != entry.trigger) {
            entry.body = body;
            Rebuild(entry, shape);
        } else if (moved) {
            Place(entry);
            world.updateSingleAabb(entry.object.get());
        }
        entry.shapeDirty = false;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Engine& engine)
{
    PhysicsWorld& world = engine.RunState<PhysicsWorld>();
    world.engine_ = &engine;
    return world;
}

void PhysicsWorld::Install(Engine& engine)
{
    PhysicsWorld& world = Of(engine);
    if (world.installed_) return;
    world.installed_ = true;
    engine.AddPhaseHandler(FramePhase::FixedStep, [&engine, &world] { world.Step(engine.time().FixedDeltaTime()); });
}

std::size_t PhysicsWorld::ColliderCount() const { return impl_->entries.size(); }

void PhysicsWorld::Add(Collider& collider)
{
    if (collider.entry_) return;
    auto entry = std::make_unique<PhysicsEntry>();
    entry->collider = &collider;
    entry->serial = impl_->nextSerial++;
    entry->slot = impl_->entries.size();
    collider.entry_ = entry.get();
    impl_->dirty.push_back(entry.get());
    impl_->entries.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Collider& collider)
{
    PhysicsEntry* entry = collider.entry_;
    if (!entry) return;
    collider.entry_ = nullptr;
    std::erase(impl_->dirty, entry);
    impl_->Detach(*entry);
    auto& entries = impl_->entries;
    const std::size_t slot = entry->slot;
    if (slot + 1 != entries.size()) {
        entries[slot] = std::move(entries.back());
        entries[slot]->slot = slot;
    }
    entries.pop_back();
}

void PhysicsWorld::ShapeChanged(Collider& collider)
{
    PhysicsEntry* entry = collider.entry_;
    if (!entry || entry->shapeDirty) return;
    entry->shapeDirty = true;
    impl_->dirty.push_back(entry);
}

void PhysicsWorld::SyncTransforms()
{
    const std::uint64_t version = engine_ ? engine_->PlacementVersion() : 0;
    if (version != syncedPlacementVersion_ || bodiesChanged_) {
        syncedPlacementVersion_ = version;
        bodiesChanged_ = false;
        for (auto& entry : impl_->entries) impl_->Sync(*entry);
        impl_->dirty.clear();
        return;
    }
    for (PhysicsEntry* entry : std::exchange(impl_->dirty, {})) impl_->Sync(*entry);
}

void PhysicsWorld::Step(float seconds)
{
    SyncTransforms();
    // No sub-steps: the engine's fixed step is the one step Bullet takes.
    impl_->world.stepSimulation(seconds, 0);
    ++stepCount_;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers)
{
    if (!ray.IsValid() || !IsFinite(ray.origin) || !(maxDistance > 0.0f)) return false;
    SyncTransforms();
    if (impl_->entries.empty()) return false;
    // An unlimited ray ends just past the farthest corner of the world's bounds: Bullet
    // measures hits as fractions of the ray, which lose precision on needlessly long rays.
    btVector3 worldMin;
    btVector3 worldMax;
    impl_->broadphase.getBroadphaseAabb(worldMin, worldMax);
    float reach = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point{(corner & 1) ? worldMax.x() : worldMin.x(), (corner & 2) ? worldMax.y() : worldMin.y(),
                              (corner & 4) ? worldMax.z() : worldMin.z()};
        reach = std::max(reach, glm::distance(point, ray.origin));
    }
    const float length = std::min(maxDistance, reach + 1.0f);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length));
    ClosestHit closest(mask, triggers);
    impl_->world.rayTest(from, to, closest);
    if (!closest.hasHit()) return false;
    PhysicsEntry* entry = EntryOf(closest.m_collisionObject);
    const float distance = closest.m_closestHitFraction * length;
    if (distance > maxDistance) return false;
    hit.point = ray.GetPoint(distance);
    hit.normal = glm::normalize(FromBullet(closest.normal));
    hit.distance = distance;
    hit.collider = entry->collider;
    hit.rigidbody = entry->body;
    hit.transform = entry->body ? &entry->body->transform() : &entry->collider->transform();
    return true;
}

int PhysicsWorld::Overlap(const ColliderShape& shape, glm::vec3 center, glm::quat orientation, LayerMask mask,
                          QueryTriggers triggers, std::span<Collider*> results, std::vector<Collider*>* all)
{
    if (!IsFinite(center) || !IsFinite(glm::vec3(orientation.x, orientation.y, orientation.z)) ||
        !std::isfinite(orientation.w))
        return 0;
    SyncTransforms();
    if (impl_->entries.empty()) return 0;
    btSphereShape sphere(shape.radius);
    btBoxShape box(ToBullet(shape.halfExtents));
    btCollisionObject query;
    query.setCollisionShape(shape.kind == ColliderShape::Kind::Sphere ? static_cast<btCollisionShape*>(&sphere)
                                                                       : static_cast<btCollisionShape*>(&box));
    const glm::quat rotation =
        glm::length(orientation) > 0.0f ? glm::normalize(orientation) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    query.setWorldTransform(btTransform(ToBullet(rotation), ToBullet(center)));
    std::vector<PhysicsEntry*> everything;
    OverlapCollector collector(query, mask, triggers, results, all ? &everything : nullptr);
    impl_->world.contactTest(&query, collector);
    if (!all) return static_cast<int>(collector.count);
    std::sort(everything.begin(), everything.end(),
              [](const PhysicsEntry* a, const PhysicsEntry* b) { return a->serial < b->serial; });
    all->clear();
    for (PhysicsEntry* entry : everything) all->push_back(entry->collider);
    return static_cast<int>(all->size());
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggers triggers)
{
    std::vector<Collider*> found;
    if (!(radius >= 0.0f) || !std::isfinite(radius)) return found;
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = radius;
    Overlap(shape, center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), mask, triggers, {}, &found);
    return found;
}

int PhysicsWorld::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, LayerMask mask,
                                        QueryTriggers triggers)
{
    if (!(radius >= 0.0f) || !std::isfinite(radius) || results.empty()) return 0;
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = radius;
    return Overlap(shape, center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), mask, triggers, results, nullptr);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                                LayerMask mask, QueryTriggers triggers)
{
    std::vector<Collider*> found;
    if (!IsFinite(halfExtents)) return found;
    ColliderShape shape;
    shape.halfExtents = glm::abs(halfExtents);
    Overlap(shape, center, orientation, mask, triggers, {}, &found);
    return found;
}

int PhysicsWorld::OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                                     glm::quat orientation, LayerMask mask, QueryTriggers triggers)
{
    if (!IsFinite(halfExtents) || results.empty()) return 0;
    ColliderShape shape;
    shape.halfExtents = glm::abs(halfExtents);
    return Overlap(shape, center, orientation, mask, triggers, results, nullptr);
}

}  // namespace Zorvikon
