/*
 * Stateless helpers that lead from a touch to a block or a cell: pick the finger, turn it into a
 * ray, cast it on a layer, then read the component from the hit. Each step reports absence as null
 * or an empty optional, so callers can stop at the first one that yields nothing.
 */
#include "gridmerge/merge_input.h"

#include "core/game_manager.h"
#include "engine/camera/camera.h"
#include "engine/input/touch_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gridmerge/behaviour_grid_position_indicator.h"
#include "gridmerge/behaviour_mergeable_block.h"
#include "gridmerge/manager_grid.h"

namespace Zorvikon::GridMerge::MergeInput {

const Finger* PlayingFinger(Engine& engine)
{
    const GameManager* game = GameManager::instance.Get(engine);
    if (!game || game->gameState != GameState::Play) return nullptr;
    const std::vector<Finger>& fingers = TouchInput::Of(engine).Fingers();
    // Only the front finger counts: if it began over the UI, a second finger is not used in its
    // place.
    if (fingers.empty() || fingers.front().StartedOverGui) return nullptr;
    // Points into the touch facility's own list, so use it within the frame and do not store it.
    return &fingers.front();
}

std::optional<Ray> FingerRay(Engine& engine, const Finger& finger)
{
    const Camera* camera = Camera::Main(engine);
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(finger.ScreenPosition);
}

std::optional<RaycastHit> Cast(Engine& engine, const Ray& ray, LayerMask mask)
{
    RaycastHit hit;
    if (!PhysicsWorld::Of(engine).Raycast(ray, hit, kUnlimited, mask)) return std::nullopt;
    return hit;
}

Behaviour_MergeableBlock* BlockOf(const RaycastHit& hit)
{
    // A body may have its colliders on child objects, so the block is sought on the body's object
    // first.
    const Object& owner = hit.rigidbody ? hit.rigidbody->object() : hit.collider->object();
    return owner.GetComponent<Behaviour_MergeableBlock>();
}

Behaviour_GridPositionIndicator* IndicatorOf(const RaycastHit& hit)
{
    return hit.collider->object().GetComponent<Behaviour_GridPositionIndicator>();
}

std::shared_ptr<GridCell> CellAt(glm::vec3 worldPosition)
{
    const Manager_Grid* manager = Manager_Grid::instance.Get();
    return manager ? manager->CellAt(worldPosition) : nullptr;
}

}  // namespace Zorvikon::GridMerge::MergeInput
