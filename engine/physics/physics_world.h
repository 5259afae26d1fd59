// The physics world of an engine: every enabled collider, and the queries that find them.
//
// A thin layer over Bullet (single precision, as Debian's default build is; no Bullet type
// appears in this header). Colliders join the world when enabled and leave it when
// disabled or destroyed. The world mirrors their placements: before every step and every
// query it syncs the colliders whose object moved, was reparented or changed layer, so a
// query right after a move sees the new place.
//
// Stepping: once installed, the world takes exactly one Bullet step per engine fixed step,
// in FramePhase::FixedStep, after the components' fixed-step calls and before routines
// waiting for the step. What dynamic bodies need (write-back of their poses after the
// step, contact and trigger events diffed per step and dispatched after it) slots in
// there.
//
// Queries (triggers are found unless `QueryTriggers::Ignore` is asked for; a collider on a
// layer outside the mask is never found; a ray that starts inside a collider does not hit
// that collider):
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
class Engine;
class Rigidbody;
class Transform;

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // of the surface hit, length one
    float distance = 0.0f;   // from the ray's origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;   // the collider's attached body, if any
    Transform* transform = nullptr;   // the body's, or the collider's when it has none
};

class PhysicsWorld {
public:
    // The engine's world, made on first use (queries work without installing).
    static PhysicsWorld& Of(Engine& engine);
    // Registers the world's step in the engine's frame. Called once when a session that
    // uses physics is set up; calling it again changes nothing.
    static void Install(Engine& engine);

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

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

    // Brings every collider up to date with its object; steps and queries do it themselves.
    void SyncTransforms();
    // One Bullet step of `seconds`, after a sync. The installed world calls it once per
    // engine fixed step.
    void Step(float seconds);
    std::int64_t StepCount() const { return stepCount_; }
    std::size_t ColliderCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;
    struct OverlapCollector;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    void BodiesChanged() { bodiesChanged_ = true; }
    int Overlap(const ColliderShape& shape, glm::vec3 center, glm::quat orientation, LayerMask mask,
                QueryTriggers triggers, std::span<Collider*> results, std::vector<Collider*>* all);

    Engine* engine_ = nullptr;
    std::unique_ptr<Impl> impl_;
    std::uint64_t syncedPlacementVersion_ = 0;
    bool bodiesChanged_ = true;
    bool installed_ = false;
    std::int64_t stepCount_ = 0;
};

}  // namespace Zorvikon
