// Drag merging: a finger put on a block drags it from cell to neighbouring cell. A free
// cell takes the block at once (the block follows cell by cell, one move tween at a time);
// an occupied cell is a merge attempt, and the drag goes on with the merged block.
//
// Each frame: the input step (select on the finger's down, release on its up, drag while
// it is on the screen), then the move step (the next queued cell, when the last move is
// over). On release the block stops at the next cell it had not yet started moving to,
// and holds that cell from the release on; if another block took that cell meanwhile, the
// block goes back to the cell it held.
//
// A block is selected only together with the cell that holds it: the cell of the indicator
// under the finger, or, seen at a slant, the cell at the block's own position.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/layer_mask.h"
#include "engine/ray.h"
#include "engine/tween/tween.h"
#include "gridmerge/behaviour_mergeable_block.h"
#include "gridmerge/grid_cell.h"

namespace Zorvikon::GridMerge {

class Behaviour_MergeDragInput : public Component {
public:
    float _movementTweenTime = 0.1f;
    LayerMask _gridPositionLayer;  // the cells' indicators
    LayerMask _blockLayer;         // the blocks' colliders
    WiredEvent<> onBlockMoved;     // a one-cell move starts

    float movementTweenTime() const { return _movementTweenTime; }
    Behaviour_MergeableBlock* selectedBlock() const { return _selectedBlock.Get(); }
    const std::shared_ptr<GridCell>& blockCell() const { return _blockCell; }

protected:
    void OnFrame() override;

private:
    void InputStep();
    void MoveStep();
    void Select(const Ray& ray);
    void Drag(const Ray& ray);
    void TryMerge(const std::shared_ptr<GridCell>& cell);
    void MoveOccupancy(const std::shared_ptr<GridCell>& cell);
    void Release();
    void EndSelection();

    Handle<Behaviour_MergeableBlock> _selectedBlock;
    std::shared_ptr<GridCell> _blockCell;
    Tween _movementTween;
    Ray _touchRay;
    bool _moving = false;
    std::vector<glm::vec3> _path;
};

}  // namespace Zorvikon::GridMerge
