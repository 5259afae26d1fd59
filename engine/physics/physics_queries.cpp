// The world's queries: rays, overlaps, shape casts and penetration.
#include <algorithm>

#include "engine/physics/physics_internal.h"
#include "engine/physics/rigidbody.h"

namespace Zorvikon {
namespace {

// The collider a Bullet object stands for: itself, or the part of a body at `index` (its
// place in the body's shape, as Bullet reports it).
PhysicsEntry* EntryOf(const btCollisionObject* object, int index)
{
    // The user index is checked before the pointer is cast, because the two kinds point at
    // different structs. A collider with an object of its own needs no `index`. Nor does a body
    // with one part: RebuildBody may have given it the bare shape, for which Bullet reports no
    // child index. With several parts, an index outside the list gives null, which Accepts treats
    // as a refusal.
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderEntry) return static_cast<PhysicsEntry*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyEntry) return nullptr;
    const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
    if (body->parts.size() == 1) return body->parts.front();
    if (index < 0 || static_cast<std::size_t>(index) >= body->parts.size()) return nullptr;
    return body->parts[static_cast<std::size_t>(index)];
}

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy)
{
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// Ignoring an object also ignores everything below it, so a mover that passes its root object does
// not run into colliders on its own children.
bool IsIgnored(const PhysicsEntry& entry, const Object* ignore)
{
    if (!ignore) return false;
    const Object& object = entry.collider->object();
    return &object == ignore || object.IsDescendantOf(*ignore);
}

// Null is simply refused, so callers can pass EntryOf's result unchecked. Layer and trigger state
// are read from the component as it is now, not from the copy in the entry.
bool Accepts(const PhysicsEntry* entry, LayerMask mask, QueryTriggers triggers, const Object* ignore = nullptr)
{
    if (!entry) return false;
    // A destroyed collider leaves queries at once, as it leaves the frame's calls.
    const Collider& collider = *entry->collider;
    if (collider.IsPendingDestroy() || collider.object().IsPendingDestroy()) return false;
    if (!mask.Contains(collider.object().Layer())) return false;
    if (IsIgnored(*entry, ignore)) return false;
    return triggers == QueryTriggers::Collide || !collider.IsTrigger();
}

// Whether anything of a Bullet object could be found: the collider, or any part of the body.
bool MayAccept(const btCollisionObject* object, LayerMask mask, QueryTriggers triggers, const Object* ignore)
{
    if (!object) return false;
    if (object->getUserIndex() != kBodyEntry) return Accepts(EntryOf(object, -1), mask, triggers, ignore);
    const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
    // One acceptable part lets the whole body through, since its parts may differ in layer or in
    // being ignored. This is only the coarse gate, so each addSingleResult runs Accepts again on
    // the part actually hit. If a body has parts on layers 1 and 2 and the mask holds only 1, a
    // hit on the second part still arrives there and is dropped.
    return std::any_of(body->parts.begin(), body->parts.end(),
                       [&](const PhysicsEntry* part) { return Accepts(part, mask, triggers, ignore); });
}

// For a compound shape Bullet puts the child's index in m_triangleIndex. A lone convex shape comes
// without any info, and the -1 then suits EntryOf, which does not look at the index in that case.
int ShapeIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

void Describe(const PhysicsEntry& entry, RaycastHit& hit)
{
    hit.collider = entry.collider;
    hit.rigidbody = entry.attached;
    // A collider attached to a body reports the body's transform, so a hit on a collider of a
    // child object leads to the object that carries the body.
    hit.transform = entry.attached ? &entry.attached->transform() : &entry.collider->transform();
}

// Keeps the nearest acceptable surface along a ray. m_closestHitFraction starts at 1 and shrinks
// with each hit taken, and Bullet passes over what lies beyond it, so the last hit stored is the
// closest. `entry` stays null on a miss, which is what Raycast tests.
struct ClosestHit : btCollisionWorld::RayResultCallback {
    ClosestHit(LayerMask layerMask, QueryTriggers queryTriggers) : mask(layerMask), triggers(queryTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return MayAccept(ObjectOf(proxy), mask, triggers, nullptr);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        PhysicsEntry* candidate = EntryOf(result.m_collisionObject, ShapeIndex(result.m_localShapeInfo));
        // A refused hit must hand the fraction back unchanged. If a refused trigger at 0.3 lowered
        // it, a wall at 0.6 would no longer be found.
        if (!Accepts(candidate, mask, triggers)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        entry = candidate;
        // When the flag is false the normal is in the hit object's own space and has to be turned
        // by its basis. The object's position plays no part for a direction.
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    LayerMask mask;
    QueryTriggers triggers;
    PhysicsEntry* entry = nullptr;
    btVector3 normal{0.0f, 0.0f, 0.0f};
};

// The first surface a moving shape runs into, skipping those it leaves or slides along.
struct FirstHit : btCollisionWorld::ConvexResultCallback {
    FirstHit(LayerMask layerMask, QueryTriggers queryTriggers, const Object* ignored, btVector3 direction)
        : mask(layerMask), triggers(queryTriggers), ignore(ignored), motion(direction)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return MayAccept(ObjectOf(proxy), mask, triggers, ignore);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        PhysicsEntry* candidate = EntryOf(result.m_hitCollisionObject, ShapeIndex(result.m_localShapeInfo));
        if (!Accepts(candidate, mask, triggers, ignore)) return m_closestHitFraction;
        const btVector3 surface = normalInWorldSpace
                                      ? result.m_hitNormalLocal
                                      : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Only the sign matters, so `motion` need not be normalized. Moving by (0, -2, 0), a floor
        // with normal (0, 1, 0) gives -2 and counts as a hit. A wall with normal (1, 0, 0) gives 0
        // and is passed over, as is any surface facing along the motion. Without this, a shape
        // resting against a wall would be stopped at once when it slides along it.
        if (surface.dot(motion) >= 0.0f) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        entry = candidate;
        normal = surface;
        point = result.m_hitPointLocal;
        return result.m_hitFraction;
    }

    LayerMask mask;
    QueryTriggers triggers;
    const Object* ignore;
    btVector3 motion;
    PhysicsEntry* entry = nullptr;
    btVector3 normal{0.0f, 0.0f, 0.0f};
    btVector3 point{0.0f, 0.0f, 0.0f};
};

// The deepest overlap of the query shape with each solid collider.
struct Penetrations : btCollisionWorld::ContactResultCallback {
    Penetrations(const btCollisionObject& queryShape, LayerMask layerMask, const Object* ignored)
        : query(queryShape), mask(layerMask), ignore(ignored)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return MayAccept(ObjectOf(proxy), mask, QueryTriggers::Ignore, ignore);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override
    {
        // Bullet's distance is negative inside an overlap, so -0.2 becomes a depth of 0.2. Shapes
        // that merely touch, or are apart, push nothing.
        const float depth = -point.getDistance();
        if (depth <= 0.0f) return 0.0f;
        // The query may arrive on either side of the pair. The other side's object and that same
        // side's child index have to be picked together, or EntryOf would name the wrong part.
        const bool queryFirst = first->getCollisionObject() == &query;
        const PhysicsEntry* entry = queryFirst ? EntryOf(second->getCollisionObject(), secondIndex)
                                               : EntryOf(first->getCollisionObject(), firstIndex);
        if (!Accepts(entry, mask, QueryTriggers::Ignore, ignore)) return 0.0f;
        // Bullet's normal points from the second object towards the first.
        const glm::vec3 out = FromBullet(queryFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
        // One collider can yield several contact points, and only its deepest is kept. A box sunk
        // 0.1 into a floor at four corners should be pushed up by 0.1, not by the sum of 0.4.
        for (Deepest& kept : deepest)
            if (kept.entry == entry) {
                if (depth > kept.depth) kept = {entry, depth, out};
                return 0.0f;
            }
        deepest.push_back({entry, depth, out});
        return 0.0f;
    }

    struct Deepest {
        const PhysicsEntry* entry;
        float depth;
        glm::vec3 direction;
    };
    const btCollisionObject& query;
    LayerMask mask;
    const Object* ignore;
    std::vector<Deepest> deepest;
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
        return MayAccept(ObjectOf(proxy), mask, triggers, nullptr);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override
    {
        if (point.getDistance() > 0.0f) return 0.0f;  // near, not touching
        PhysicsEntry* entry = first->getCollisionObject() == &query ? EntryOf(second->getCollisionObject(), secondIndex)
                                                                    : EntryOf(first->getCollisionObject(), firstIndex);
        if (!Accepts(entry, mask, triggers)) return 0.0f;
        if (all) {
            // A collider comes once per contact point, so it is looked up before it is added. The
            // list is in order of arrival here; Overlap sorts it by serial afterwards.
            if (std::find(all->begin(), all->end(), entry) == all->end()) all->push_back(entry);
        } else {
            Keep(*entry);
        }
        return 0.0f;
    }

    static std::uint64_t SerialOf(const Collider* collider) { return collider->entry_->serial; }

    void Keep(const PhysicsEntry& entry)
    {
        // Keeps the front of `results` sorted by serial whatever order Bullet reports contacts in.
        // With room for two and serials 3 and 7 held, 5 goes in at index 1 and 7 drops out, while
        // 9 would find no place. A collider that dropped out may be reported again, but it is
        // later than all those held, so it is refused again.
        const std::size_t kept = count;
        for (std::size_t i = 0; i < kept; ++i)
            if (results[i] == entry.collider) return;
        // Insertion into the sorted front; on a full buffer the latest joiner falls off.
        std::size_t at = kept;
        while (at > 0 && SerialOf(results[at - 1]) > entry.serial) --at;
        // This has to come before the shift: with an empty buffer, results.size() - 1 below would
        // wrap around to a huge index.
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

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances. Infinity passes and is cut down below. `hit` is written only when the ray finds
    // something.
    if (!ray.IsValid() || !IsFinite(ray.origin) || !(maxDistance > 0.0f)) return false;
    // Pending changes to transforms must reach Bullet before its bounds and shapes are read, or
    // the ray would meet colliders where they used to be.
    SyncTransforms();
    if (impl_->entries.empty()) return false;
    // An unlimited ray ends just past the farthest corner of the world's bounds: Bullet
    // measures hits as fractions of the ray, which lose precision on needlessly long rays.
    btVector3 worldMin;
    btVector3 worldMax;
    impl_->broadphase.getBroadphaseAabb(worldMin, worldMax);
    float reach = 0.0f;
    // The three bits of `corner` choose the maximum or minimum on x, y and z: corner 5, binary
    // 101, is maximum x, minimum y, maximum z. If the farthest corner is 30 away, an unlimited ray
    // is cut to 31, while a maxDistance of 10 stays 10.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point{(corner & 1) ? worldMax.x() : worldMin.x(), (corner & 2) ? worldMax.y() : worldMin.y(),
                              (corner & 4) ? worldMax.z() : worldMin.z()};
        reach = std::max(reach, glm::distance(point, ray.origin));
    }
    const float length = std::min(maxDistance, reach + 1.0f);
    ClosestHit closest(mask, triggers);
    impl_->world.rayTest(ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), closest);
    if (!closest.entry) return false;
    // The fraction is of the ray as tested, so it is scaled by `length` and not by maxDistance:
    // 0.5 of a ray cut to 31 is 15.5. This relies on GetPoint(d) lying d units from the origin.
    const float distance = closest.m_closestHitFraction * length;
    if (distance > maxDistance) return false;
    hit.point = ray.GetPoint(distance);
    hit.normal = glm::normalize(FromBullet(closest.normal));
    hit.distance = distance;
    Describe(*closest.entry, hit);
    return true;
}

bool PhysicsWorld::ShapeCast(const ColliderShape& shape, glm::vec3 from, glm::vec3 to, glm::quat rotation,
                             RaycastHit& hit, LayerMask mask, QueryTriggers triggers, const Object* ignore)
{
    const glm::vec3 motion = to - from;
    const float length = glm::length(motion);
    // A cast that goes nowhere is refused, since it has no direction against which FirstHit could
    // judge surfaces. The negated test also refuses a length that is NaN.
    if (!IsFinite(from) || !IsFinite(to) || !IsFinite(rotation) || !(length > 0.0f)) return false;
    SyncTransforms();
    if (impl_->entries.empty()) return false;
    const std::unique_ptr<btConvexShape> cast = MakeShape(shape);
    // A quaternion of zero length cannot be normalized and stands for no turn. Both ends of the
    // sweep get the same turn, so the shape slides without rotating.
    const btQuaternion turn = ToBullet(glm::length(rotation) > 0.0f ? glm::normalize(rotation) : glm::quat(1, 0, 0, 0));
    FirstHit first(mask, triggers, ignore, ToBullet(motion));
    impl_->world.convexSweepTest(cast.get(), btTransform(turn, ToBullet(from)), btTransform(turn, ToBullet(to)), first);
    if (!first.entry) return false;
    hit.point = FromBullet(first.point);
    hit.normal = glm::normalize(FromBullet(first.normal));
    // This is how far the shape travels before it touches, not the distance from `from` to the
    // point of contact.
    hit.distance = first.m_closestHitFraction * length;
    Describe(*first.entry, hit);
    return true;
}

glm::vec3 PhysicsWorld::ComputePenetration(const ColliderShape& shape, glm::vec3 center, glm::quat rotation,
                                           LayerMask mask, const Object* ignore)
{
    if (!IsFinite(center) || !IsFinite(rotation)) return glm::vec3(0.0f);
    SyncTransforms();
    if (impl_->entries.empty()) return glm::vec3(0.0f);
    const std::unique_ptr<btConvexShape> probe = MakeShape(shape);
    // The query object lives only for this call and is never added to the world, so it cannot be
    // found by other queries or take part in a step.
    btCollisionObject query;
    query.setCollisionShape(probe.get());
    const glm::quat turn = glm::length(rotation) > 0.0f ? glm::normalize(rotation) : glm::quat(1, 0, 0, 0);
    query.setWorldTransform(btTransform(ToBullet(turn), ToBullet(center)));
    Penetrations penetrations(query, mask, ignore);
    impl_->world.contactTest(&query, penetrations);
    glm::vec3 push(0.0f);
    // The pushes of separate colliders add up: 0.1 up out of a floor and 0.2 along x out of a wall
    // give (0.2, 0.1, 0). With nothing overlapped the result is zero.
    for (const Penetrations::Deepest& overlap : penetrations.deepest) push += overlap.direction * overlap.depth;
    return push;
}

int PhysicsWorld::Overlap(const ColliderShape& shape, glm::vec3 center, glm::quat orientation, LayerMask mask,
                          QueryTriggers triggers, std::span<Collider*> results, std::vector<Collider*>* all)
{
    if (!IsFinite(center) || !IsFinite(orientation)) return 0;
    SyncTransforms();
    if (impl_->entries.empty()) return 0;
    // Both shapes are made on the stack and one is used, which spares the allocation MakeShape
    // would need. Any kind other than Sphere is taken as a box, which suits the four callers
    // below.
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
    // With a caller's buffer the collector has already sorted and cut the results, so only the
    // count is left to return. It never exceeds the buffer's size, even when more colliders
    // overlap.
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
    // A radius of zero is allowed and asks about a point. NaN fails the comparison and infinity
    // the second test, so both find nothing.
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
    // An empty buffer could hold no result, so the query is not run at all.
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
    // Extents are sizes, so their signs are dropped: (-1, 2, 3) asks about the same box as (1, 2,
    // 3).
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
