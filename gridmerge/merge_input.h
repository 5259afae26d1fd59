// What the merge inputs share: the finger they follow, its ray from the main camera, and
// the blocks and cells that rays hit.
#pragma once

#include <memory>
#include <optional>

#include "engine/input/finger.h"
#include "engine/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/ray.h"

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::GridMerge {

class Behaviour_GridPositionIndicator;
class Behaviour_MergeableBlock;
class GridCell;

namespace MergeInput {

// The first finger of the touch facility while the game is played and that finger did not
// start over the UI; otherwise nothing.
const Finger* PlayingFinger(Engine& engine);
// From the main camera through the finger; nothing without a main camera.
std::optional<Ray> FingerRay(Engine& engine, const Finger& finger);
// The closest hit on the layers, if any.
std::optional<RaycastHit> Cast(Engine& engine, const Ray& ray, LayerMask mask);
// The block of the hit collider's body (or of its own object when it has none).
Behaviour_MergeableBlock* BlockOf(const RaycastHit& hit);
Behaviour_GridPositionIndicator* IndicatorOf(const RaycastHit& hit);
// The grid cell holding the position, or nullptr (off the grid, or no grid).
std::shared_ptr<GridCell> CellAt(glm::vec3 worldPosition);

}  // namespace MergeInput
}  // namespace Zorvikon::GridMerge
