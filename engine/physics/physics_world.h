// The physics world of an engine: every enabled collider and body, the step that moves the
// dynamic bodies, the contact and trigger events of each step, and the queries.
//
// A thin layer over Bullet (single precision, as Debian's default build is; no Bullet type
// appears in this header). Colliders join the world when enabled and leave it when
// disabled or destroyed; bodies likewise. The world mirrors placements: the engine tells it
// of every move, reparenting and layer change, and before every step and every query it
// syncs what changed, so a query right after a move sees the new place.
//
// One physics step, installed in FramePhase::FixedStep after the components' fixed-step
// calls and before routines waiting for the step:
//   1. the moves asked of bodies with MovePosition / MoveRotation, then the sync;
//   2. exactly one Bullet step of the engine's fixed step;
//   3. the poses of the dynamic bodies that moved written back to their transforms;
//   4. the contact and trigger events of the step, diffed against the previous step into
//      enter, stay and exit, dispatched in a fixed order: pairs by the order their
//      colliders joined the world (see ContactListener for who hears what).
//
// Queries (triggers are found unless `QueryTriggers::Ignore` is asked for; a collider on a
// layer outside the mask is never found; a ray that starts inside a collider does not hit
// that collider; a collider being destroyed is never found):
//
//   RaycastHit hit;
//   if (PhysicsWorld::Of(engine()).Raycast(ray, hit, kUnlimited, LayerMask::Of({kBlockLayer})))
//       Block* block = hit.rigidbody->GetComponent<Block>();
//   std::vector<Collider*> near = world.OverlapSphere(point, 2.0f);
//   std::array<Collider*, 4> buffer;  int found = world.OverlapSphereNonAlloc(point, 2.0f, buffer);
//
// Overlap results are in the order the colliders joined the world; the fixed-capacity forms
// keep the earliest ones that fit. A collider touching the query shape exactly may or may
// not count. Pointers in results stay valid until the end of the frame (destruction waits
// for it); keep a Handle to hold on longer.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/layer_mask.h"
#include "engine/ray.h"

namespace Zorvikon {

class Collider;
struct ColliderShape;
struct PhysicsEntry;
class Engine;
class Object;
class Rigidbody;
class Transform;
enum class PlacementChange;

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // of the surface hit, length one
    float distance = 0.0f;   // from the ray's origin (a cast: how far the shape travelled)
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;   // the collider's attached body, if any
    Transform* transform = nullptr;   // the body's, or the collider's when it has none
};

class PhysicsWorld {
public:
    // The engine's world, made on first use (queries work without installing); it lives
    // as long as its engine.
    static PhysicsWorld& Of(Engine& engine);
    // Registers the world's step in the engine's frame. Called once when a session that
    // uses physics is set up; calling it again changes nothing.
    static void Install(Engine& engine);

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The pull on every body that uses gravity (default (0, -9.81, 0)).
    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(glm::vec3 gravity);

    // The closest hit within `maxDistance`; false (hit untouched) when there is none.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kUnlimited, LayerMask mask = {},
                 QueryTriggers triggers = QueryTriggers::Collide);

    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, LayerMask mask = {},
                                         QueryTriggers triggers = QueryTriggers::Collide);
    // Fills `results` from the front and returns how many it holds; allocates nothing.
    int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results, LayerMask mask = {},
                              QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                      glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), LayerMask mask = {},
                                      QueryTriggers triggers = QueryTriggers::Collide);
    int OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                           glm::quat orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), LayerMask mask = {},
                           QueryTriggers triggers = QueryTriggers::Collide);

    // The first collider a shape (centred at `from`, turned by `rotation`) runs into on its
    // way to `to`; hit.distance is how far its centre got. Surfaces it moves away from or
    // along are passed through; so are colliders of `ignore` and its children.
    bool ShapeCast(const ColliderShape& shape, glm::vec3 from, glm::vec3 to, glm::quat rotation, RaycastHit& hit,
                   LayerMask mask = {}, QueryTriggers triggers = QueryTriggers::Collide, const Object* ignore = nullptr);
    // The move that takes the shape out of the solid colliders it overlaps (zero when
    // free): the deepest contact of each, added up. Colliders of `ignore` and its children
    // do not count.
    glm::vec3 ComputePenetration(const ColliderShape& shape, glm::vec3 center, glm::quat rotation, LayerMask mask = {},
                                 const Object* ignore = nullptr);

    // Brings every collider and body up to date with its object; steps and queries do it
    // themselves.
    void SyncTransforms();
    // One physics step of `seconds` (see above). The installed world runs it once per
    // engine fixed step.
    void Step(float seconds);
    std::int64_t StepCount() const { return stepCount_; }
    std::size_t ColliderCount() const;
    // Dynamic bodies in the world.
    std::size_t BodyCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    struct Impl;
    struct OverlapCollector;

    void Attach(Engine& engine);
    void OnPlacementChanged(Object& object, PlacementChange change);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void BodyChanged(Rigidbody& body);
    void BodyLeaves(Rigidbody& body);
    void BodySettingsChanged(Rigidbody& body);
    void MoveRequested(Rigidbody& body);
    // The controller moved itself: the world gives its collider the move as a velocity.
    void SweptMove(Collider& collider);
    void ApplyRequestedMoves();
    void WriteBack();
    void DispatchContacts();
    // Exits of the pairs a leaving collider was in, told now (or after the event being told).
    void LeaveContacts(PhysicsEntry& entry);
    void TellQueuedEvents();
    int Overlap(const ColliderShape& shape, glm::vec3 center, glm::quat orientation, LayerMask mask,
                QueryTriggers triggers, std::span<Collider*> results, std::vector<Collider*>* all);

    Engine* engine_ = nullptr;
    std::unique_ptr<Impl> impl_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool installed_ = false;
    std::int64_t stepCount_ = 0;
};

}  // namespace Zorvikon
