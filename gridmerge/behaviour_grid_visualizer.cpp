/*
 * Builds the grid once on the first frame, casts one ray for each cell's corner position and files
 * that position in one of two lists. Later changes to the origin or the ray settings do not update
 * the lists.
 */
#include "gridmerge/behaviour_grid_visualizer.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"

namespace Zorvikon::Grid {

void Behaviour_GridVisualizer::OnFirstFrame()
{
    const Object* origin = _gridOrigin.Get();
    _grid = Grid<glm::vec3>(_gridWidth, _gridHeight, _gridDepth, _cellSize,
                            origin ? origin->transform().Position() : transform().Position());
    available_.clear();
    unavailable_.clear();
    const float length = glm::length(_rayDirection);
    // A NaN or infinite direction is treated like a zero one.
    const bool probing = std::isfinite(length) && length > 0.0f;
    if (!probing)
        Log::Warning("The grid visualizer of \"" + object().Name() +
                     "\" has no ray direction; every position counts as free.");
    PhysicsWorld& physics = PhysicsWorld::Of(engine());
    for (int x = 0; x < _grid.width(); ++x)
        for (int y = 0; y < _grid.height(); ++y)
            for (int z = 0; z < _grid.depth(); ++z) {
                const glm::vec3 position = _grid.GetWorldPosition(x, y, z);
                RaycastHit hit;
                // The ray starts `_raySize` back along the direction: with (0, -1, 0) and 100 it
                // starts 100 above the position and ends at it, so ground farther down does not
                // make the position taken.
                const bool ground =
                    probing && physics.Raycast(Ray(position - _rayDirection * _raySize, _rayDirection), hit, _raySize,
                                               _groundLayer);
                (ground ? unavailable_ : available_).push_back(position);
            }
}

}  // namespace Zorvikon::Grid
