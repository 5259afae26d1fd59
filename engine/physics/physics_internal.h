// Inside the physics world: what it keeps per collider and per dynamic body, over Bullet.
// Only the world's own sources include this; nothing outside engine/physics sees Bullet.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world.h"

namespace Zorvikon {

// Our floats go to Bullet unconverted: the world is built against the single-precision
// library, never the double one beside it.
static_assert(sizeof(btScalar) == sizeof(float), "the physics world expects Bullet's single-precision build");

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(glm::quat q) { return IsFinite(glm::vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

struct BodyEntry;

// The Bullet shape of a collider's shape.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape);

// What a Bullet object's user index says its user pointer is.
enum EntryKind : int { kColliderEntry = 1, kBodyEntry = 2 };

// What the world keeps for one collider. A solid collider of a dynamic body is a part of
// that body's Bullet object; every other collider has a Bullet object of its own: static,
// or kinematic when it can move (on a kinematic body, a trigger on a dynamic body, a
// character controller).
struct PhysicsEntry {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  // order of joining: overlap results and events follow it
    std::size_t slot = 0;      // index in the world's list
    bool controller = false;

    Rigidbody* attached = nullptr;
    BodyEntry* part = nullptr;  // the dynamic body this collider is a solid part of
    int childIndex = 0;         // its place in that body's shape

    ColliderShape built;
    bool trigger = false;
    bool movable = false;
    glm::vec3 position{0.0f};  // world pose as placed
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;

    bool dirty = false;
    bool swept = false;  // moved by a move with velocity since it was last placed
};

// A dynamic body: one Bullet rigid body whose shape is its solid colliders, each at its
// place relative to the body's object.
struct BodyEntry {
    Rigidbody* body = nullptr;
    std::size_t slot = 0;
    std::vector<PhysicsEntry*> parts;
    std::vector<std::unique_ptr<btConvexShape>> shapes;  // of the parts, as last built
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    glm::vec3 position{0.0f};  // the body object's pose as last placed or written back
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocityBefore{0.0f};  // as the last step began: what a collision met
    bool dirty = false;
    bool rebuild = true;
};

// The colliders and the body on one object, for finding what a move touches.
struct ObjectEntries {
    std::vector<PhysicsEntry*> colliders;
    BodyEntry* body = nullptr;
};

// Two colliders touching at the end of a step, by the order they joined.
struct TouchingPair {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    bool trigger = false;
    Handle<Collider> firstCollider;
    Handle<Collider> secondCollider;
};

enum class ContactPhase { Enter, Stay, Exit };

// One event waiting to be told: the pair, and for collisions what the first side sees.
struct ContactEvent {
    TouchingPair pair;
    ContactPhase phase = ContactPhase::Enter;
    glm::vec3 firstVelocity{0.0f};
    glm::vec3 secondVelocity{0.0f};
    std::array<ContactPoint, Collision::kMaxContacts> contacts{};  // normals out of the second
    std::size_t contactCount = 0;
};

// A pair found touching in this step's manifolds: who, how to read its contacts, and
// whether either side still moves (a sleeping pair tells no stay).
struct Touch {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    bool trigger = false;
    bool awake = false;
    bool swapped = false;  // the first collider is the manifold's second object
    PhysicsEntry* firstEntry = nullptr;
    PhysicsEntry* secondEntry = nullptr;
    const btPersistentManifold* manifold = nullptr;

    bool Before(const Touch& other) const
    {
        if (first != other.first) return first < other.first;
        if (second != other.second) return second < other.second;
        return trigger < other.trigger;
    }
    bool SameAs(const Touch& other) const
    {
        return first == other.first && second == other.second && trigger == other.trigger;
    }
};

// Pairs of colliders that can never report anything are never tracked.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter pairFilter;

    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Object*, ObjectEntries> byObject;
    std::vector<PhysicsEntry*> dirtyEntries;
    std::vector<BodyEntry*> dirtyBodies;
    std::vector<Handle<Rigidbody>> requestedMoves;
    std::uint64_t nextSerial = 1;
    // Set while the world writes poses back: those moves are its own.
    bool writingBack = false;

    std::vector<TouchingPair> touching;  // as of the last step, in pair order
    std::vector<ContactEvent> events;    // being told; exits of leaving colliders join the end
    bool dispatching = false;
    // Kept between steps so the step allocates nothing once warm.
    std::vector<Touch> touches;
    std::vector<TouchingPair> nextTouching;

    Impl();
    ~Impl();

    // Every collider on the object and below it.
    template <class F>
    void ForEachCollider(const Object& object, F&& visit)
    {
        if (auto found = byObject.find(&object); found != byObject.end())
            for (PhysicsEntry* entry : found->second.colliders) visit(*entry);
        for (const Object* child : object.Children()) ForEachCollider(*child, visit);
    }

    // Every dynamic body on the object and below it.
    template <class F>
    void ForEachBodyBelow(const Object& object, F&& visit)
    {
        if (auto found = byObject.find(&object); found != byObject.end() && found->second.body) visit(*found->second.body);
        for (const Object* child : object.Children()) ForEachBodyBelow(*child, visit);
    }

    void MarkDirty(PhysicsEntry& entry);
    void MarkDirty(BodyEntry& body);
    // Marks what a change to `moved` touches, from `object` down; `regroup` when colliders
    // may have changed body.
    void MarkSubtree(const Object& object, const Object& moved, bool regroup);
    BodyEntry* BodyOf(const Rigidbody& body) const;

    // Syncing (physics_sync.cpp).
    void SyncEntry(PhysicsEntry& entry);
    void SyncBody(BodyEntry& body);
    void DetachObject(PhysicsEntry& entry);
    void RebuildObject(PhysicsEntry& entry, const ColliderShape& shape);
    void Place(PhysicsEntry& entry);
    void JoinBody(PhysicsEntry& entry, BodyEntry* body);
    void RebuildBody(BodyEntry& body);
    // Out of Bullet, its velocities kept by its component.
    void TakeOut(BodyEntry& body);
    void RemoveBody(BodyEntry& body);
    void ApplySettings(BodyEntry& body, glm::vec3 gravity);
};

}  // namespace Zorvikon
