// Marks one cell of the merge grid in the scene, so a ray that hits its collider finds the
// cell.
#pragma once

#include <memory>

#include "engine/component.h"
#include "gridmerge/grid_cell.h"

namespace Zorvikon::GridMerge {

class Behaviour_GridPositionIndicator : public Component {
public:
    const std::shared_ptr<GridCell>& myCell() const { return _myCell; }
    void SetCell(std::shared_ptr<GridCell> cell) { _myCell = std::move(cell); }

private:
    std::shared_ptr<GridCell> _myCell;
};

}  // namespace Zorvikon::GridMerge
