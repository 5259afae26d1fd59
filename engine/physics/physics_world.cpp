// The physics world: who is in it, what changed since the last sync, and the step.
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"

namespace Zorvikon {

PhysicsWorld::Impl::Impl()
{
    // The same value as the default of gravity_, so Gravity() and Bullet agree before the first
    // SetGravity.
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
}

PhysicsWorld::Impl::~Impl()
{
    // Bullet's world holds plain pointers to the rigid bodies, so each one is taken out before its
    // BodyEntry is freed.
    for (auto& body : bodies)
        if (body->rigid) world.removeRigidBody(body->rigid.get());
    for (auto& entry : entries) DetachObject(*entry);
}

void PhysicsWorld::Impl::MarkDirty(PhysicsEntry& entry)
{
    // The flag stands for a place in dirtyEntries: ten moves between two syncs queue the entry
    // once, and SyncTransforms clears the flag.
    if (entry.dirty) return;
    entry.dirty = true;
    dirtyEntries.push_back(&entry);
}

void PhysicsWorld::Impl::MarkDirty(BodyEntry& body)
{
    if (body.dirty) return;
    body.dirty = true;
    dirtyBodies.push_back(&body);
}

BodyEntry* PhysicsWorld::Impl::BodyOf(const Rigidbody& body) const { return body.entry_; }

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Engine& engine)
{
    PhysicsWorld& world = engine.RunState<PhysicsWorld>();
    // engine_ is null only until Attach, so the placement observer is registered once however
    // often Of is called.
    if (!world.engine_) world.Attach(engine);
    return world;
}

void PhysicsWorld::Attach(Engine& engine)
{
    engine_ = &engine;
    // The world lives as long as the engine, so the observer never outlives it.
    engine.AddPlacementObserver([this](Object& object, PlacementChange change) { OnPlacementChanged(object, change); });
}

void PhysicsWorld::Install(Engine& engine)
{
    PhysicsWorld& world = Of(engine);
    // A second handler would step the world twice in each fixed step.
    if (world.installed_) return;
    world.installed_ = true;
    engine.AddPhaseHandler(FramePhase::FixedStep, [&engine, &world] { world.Step(engine.time().FixedDeltaTime()); });
}

std::size_t PhysicsWorld::ColliderCount() const { return impl_->entries.size(); }
std::size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size(); }

void PhysicsWorld::SetGravity(glm::vec3 gravity)
{
    if (!IsFinite(gravity)) {
        Log::Warning("The world's gravity must be a number; it stays as it was.");
        return;
    }
    gravity_ = gravity;
    impl_->world.setGravity(ToBullet(gravity));
    // Bullet keeps a gravity per body, so every body already built gets its settings again, after
    // the world's own value has changed.
    for (auto& body : impl_->bodies)
        if (body->rigid) impl_->ApplySettings(*body, gravity_);
}

// ---- what changed ----------------------------------------------------------------------

// A move of a body's object (or of what carries it) moves the body whole; a move between
// a body and its collider changes the body's shape.
void PhysicsWorld::Impl::MarkSubtree(const Object& object, const Object& moved, bool regroup)
{
    if (auto found = byObject.find(&object); found != byObject.end()) {
        for (PhysicsEntry* entry : found->second.colliders) {
            // Example: a body on A with a collider on its child C. Moving A, or a parent of A,
            // marks the body, since the shape inside it is unchanged. Moving C leaves A where it
            // was, so the collider itself is marked. With `regroup` the collider may change
            // bodies, so this shortcut is skipped.
            if (entry->part && !regroup) {
                const Object& carrier = entry->part->body->object();
                if (&carrier == &moved || carrier.IsDescendantOf(moved)) {
                    MarkDirty(*entry->part);
                    continue;
                }
            }
            MarkDirty(*entry);
        }
        if (BodyEntry* body = found->second.body) MarkDirty(*body);
    }
    // `moved` is handed down unchanged: each carrier is compared with the object the move began
    // at, not with the child being visited.
    for (const Object* child : object.Children()) MarkSubtree(*child, moved, regroup);
}

void PhysicsWorld::OnPlacementChanged(Object& object, PlacementChange change)
{
    // Layers are read at every query; the world's own write-back needs no sync.
    if (change == PlacementChange::Layer || impl_->writingBack || impl_->byObject.empty()) return;
    // Only a reparenting can put a collider under another body, so other moves keep the present
    // grouping.
    impl_->MarkSubtree(object, object, change == PlacementChange::Reparented);
}

void PhysicsWorld::Add(Collider& collider)
{
    if (collider.entry_) return;
    auto entry = std::make_unique<PhysicsEntry>();
    entry->collider = &collider;
    // The serial keeps the order of joining and is not reused; the slot is just the index in
    // `entries` and changes when Remove fills a gap.
    entry->serial = impl_->nextSerial++;
    entry->slot = impl_->entries.size();
    entry->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    collider.entry_ = entry.get();
    impl_->byObject[&collider.object()].colliders.push_back(entry.get());
    impl_->MarkDirty(*entry);
    // Moving the unique_ptr leaves the PhysicsEntry at its address, so the pointers stored above
    // stay valid.
    impl_->entries.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Collider& collider)
{
    PhysicsEntry* entry = collider.entry_;
    if (!entry) return;
    // Exits come first, while the collider still has its entry and its place in the world.
    LeaveContacts(*entry);
    collider.entry_ = nullptr;
    Impl& impl = *impl_;
    if (entry->part) impl.JoinBody(*entry, nullptr);
    impl.DetachObject(*entry);
    // The list holds plain pointers; one left behind would be followed by the next sync after the
    // entry is freed.
    std::erase(impl.dirtyEntries, entry);
    if (auto found = impl.byObject.find(&collider.object()); found != impl.byObject.end()) {
        std::erase(found->second.colliders, entry);
        // The record is shared with a body on the same object, so it goes only when neither
        // colliders nor a body are left.
        if (found->second.colliders.empty() && !found->second.body) impl.byObject.erase(found);
    }
    auto& entries = impl.entries;
    const std::size_t slot = entry->slot;
    // The last entry fills the gap, so nothing else shifts: removing slot 1 of 5 moves entry 4 to
    // slot 1 and renumbers it. When the entry is itself the last, it is just popped. `entries`
    // therefore does not stay in joining order.
    if (slot + 1 != entries.size()) {
        entries[slot] = std::move(entries.back());
        entries[slot]->slot = slot;
    }
    entries.pop_back();
}

void PhysicsWorld::ShapeChanged(Collider& collider)
{
    if (PhysicsEntry* entry = collider.entry_) impl_->MarkDirty(*entry);
}

void PhysicsWorld::BodyChanged(Rigidbody& body)
{
    Impl& impl = *impl_;
    // Only an active body that is not kinematic gets an entry. Turning a dynamic body kinematic
    // takes the removing branch; enabling a kinematic one takes neither and only marks the
    // colliders below.
    const bool dynamic = body.IsActiveAndEnabled() && !body.IsKinematic();
    if (dynamic && !body.entry_) {
        auto entry = std::make_unique<BodyEntry>();
        entry->body = &body;
        entry->slot = impl.bodies.size();
        body.entry_ = entry.get();
        impl.byObject[&body.object()].body = entry.get();
        impl.MarkDirty(*entry);
        impl.bodies.push_back(std::move(entry));
    } else if (!dynamic && body.entry_) {
        impl.RemoveBody(*body.entry_);
    }
    // The colliders below may belong to another body now.
    impl.MarkSubtree(body.object(), body.object(), true);
}

void PhysicsWorld::BodyLeaves(Rigidbody& body)
{
    // Unlike BodyChanged, this does not ask whether the body is active: an entry is dropped in any
    // case, and then the colliders below look for a body again.
    if (body.entry_) impl_->RemoveBody(*body.entry_);
    impl_->MarkSubtree(body.object(), body.object(), true);
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& body)
{
    if (body.entry_ && body.entry_->rigid) impl_->ApplySettings(*body.entry_, gravity_);
}

void PhysicsWorld::MoveRequested(Rigidbody& body)
{
    // One request per body is enough, because the target position and rotation wait in the
    // Rigidbody itself. Handles are kept since the body may be gone by the next step.
    for (const Handle<Rigidbody>& requested : impl_->requestedMoves)
        if (requested.Get() == &body) return;
    impl_->requestedMoves.emplace_back(body);
}

void PhysicsWorld::SweptMove(Collider& collider)
{
    if (PhysicsEntry* entry = collider.entry_) {
        entry->swept = true;
        impl_->MarkDirty(*entry);
    }
}

// ---- the step --------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms()
{
    Impl& impl = *impl_;
    // Colliders first: they decide which body each solid collider is part of. Syncing
    // adds nothing to the colliders' list, only to the bodies'.
    for (PhysicsEntry* entry : std::exchange(impl.dirtyEntries, {})) {
        // The list was emptied before the loop, so the flag is cleared before the sync to agree
        // with it.
        entry->dirty = false;
        impl.SyncEntry(*entry);
    }
    // Walked by index with the size read anew each time: syncing can append to this list, which
    // could invalidate iterators, and bodies added on the way are still reached in this pass.
    for (std::size_t i = 0; i < impl.dirtyBodies.size(); ++i) {
        BodyEntry* body = impl.dirtyBodies[i];
        body->dirty = false;
        impl.SyncBody(*body);
    }
    impl.dirtyBodies.clear();
}

void PhysicsWorld::ApplyRequestedMoves()
{
    for (const Handle<Rigidbody>& requested : std::exchange(impl_->requestedMoves, {})) {
        Rigidbody* body = requested.Get();
        if (!body) continue;
        // Both targets are taken before the active check, so a request to a disabled body is
        // dropped and does not fire when it is enabled later.
        const std::optional<glm::vec3> position = std::exchange(body->pendingPosition_, std::nullopt);
        const std::optional<glm::quat> rotation = std::exchange(body->pendingRotation_, std::nullopt);
        if (!body->IsActiveAndEnabled()) continue;
        // Setting the transform reaches OnPlacementChanged, which marks what the sync after this
        // call has to bring up to date.
        if (position) body->transform().SetPosition(*position);
        if (rotation) body->transform().SetRotation(*rotation);
        if (!body->IsKinematic()) continue;
        // A kinematic body's move is told to Bullet as a velocity, so what it meets is pushed.
        impl_->ForEachCollider(body->object(), [&](PhysicsEntry& entry) {
            if (entry.collider->AttachedRigidbody() == body) SweptMove(*entry.collider);
        });
    }
}

void PhysicsWorld::Step(float seconds)
{
    // The order matters: the moves mark entries dirty, and the sync must hand them to Bullet
    // before it steps.
    ApplyRequestedMoves();
    SyncTransforms();
    // Taken after the sync and before the solver changes anything; a body that is asleep or not
    // yet built counts as still.
    for (auto& body : impl_->bodies)
        body->velocityBefore = body->rigid && body->rigid->isActive() ? FromBullet(body->rigid->getLinearVelocity())
                                                                      : glm::vec3(0.0f);
    // No sub-steps: the engine's fixed step is the one step Bullet takes.
    impl_->world.stepSimulation(seconds, 0);
    // Counted before the events go out, so a listener that reads StepCount() sees the step it is
    // being told about.
    ++stepCount_;
    WriteBack();
    // Events follow the write-back, so listeners find the transforms already at their new poses.
    DispatchContacts();
}

}  // namespace Zorvikon
