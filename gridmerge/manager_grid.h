// The scene's merge grid: the cells, built once when the manager is created, with a
// position indicator (carrying the collider touches find the cell by) on every cell, and
// the occupancy and neighbourhood questions the spawner and the merge inputs ask.
#pragma once

#include <memory>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "gridmerge/grid.h"
#include "gridmerge/grid_cell.h"

namespace Zorvikon::GridMerge {

class Manager_Grid : public Component {
public:
    // The first live manager; a later one removes itself.
    static inline Handle<Manager_Grid> instance;

    int _gridWidth = 0;
    int _gridHeight = 0;
    int _gridDepth = 0;
    float _cellSize = 1.0f;
    // Its world position is the grid's origin, read once when the grid is built.
    Handle<Object> _gridOrigin;
    // Made once per cell, under the manager, at the cell's position; it carries a
    // Behaviour_GridPositionIndicator.
    ObjectTemplate _positionIndicatorTemplate;
    Color _availablePositionColor = Color::Green();
    Color _unavailablePositionColor = Color::Red();

    const Grid::Grid<std::shared_ptr<GridCell>>& grid() const { return _grid; }

    // Whether `targetCell` is the very cell one face away from `gridPosition` (never a
    // diagonal, never the cell itself).
    bool IsNeighbour(const GridCell* targetCell, glm::ivec3 gridPosition) const;
    // A free cell drawn uniformly, or nullptr when every cell is taken.
    std::shared_ptr<GridCell> GetRandomAvailableCell();
    // The cell holding the world position, or nullptr off the grid.
    std::shared_ptr<GridCell> CellAt(glm::vec3 worldPosition) const { return _grid.GetValueWorldZ(worldPosition); }
    glm::vec3 WorldPositionOf(const GridCell& cell) const
    {
        const glm::ivec3 at = cell.gridPosition();
        return _grid.GetWorldPosition(at.x, at.y, at.z);
    }

protected:
    void OnCreated() override;

private:
    void InitializeGrid();
    // The face directions that stay inside the grid: -x, +x, -z, +z, -y, +y, in that order.
    std::vector<glm::ivec3> ValidNeighbourDirections(glm::ivec3 position) const;

    Grid::Grid<std::shared_ptr<GridCell>> _grid;
};

}  // namespace Zorvikon::GridMerge
