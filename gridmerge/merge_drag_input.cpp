/*
 * Turns one finger's movement over the grid into a queue of block moves and merges. Occupancy and
 * picture run apart: Drag updates the cells at once and queues world positions in _path, while
 * MoveStep plays them one tween after another. _blockCell is therefore the cell the block already
 * holds, often ahead of where it is drawn. Release reconciles the two by cutting the queue short
 * and correcting the occupancy.
 */
#include "gridmerge/merge_drag_input.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "gridmerge/behaviour_grid_position_indicator.h"
#include "gridmerge/manager_grid.h"
#include "gridmerge/merge_input.h"

namespace Zorvikon::GridMerge {

void Behaviour_MergeDragInput::OnFrame()
{
    // Input goes first so that a step queued in this frame can also start its tween in this frame.
    InputStep();
    MoveStep();
}

void Behaviour_MergeDragInput::InputStep()
{
    const Finger* finger = MergeInput::PlayingFinger(engine());
    if (!finger) return;
    const std::optional<Ray> ray = MergeInput::FingerRay(engine(), *finger);
    if (!ray) return;
    _touchRay = *ray;
    if (finger->Down) Select(_touchRay);
    // Release clears the selection, so the Drag below is skipped in the frame the finger lifts.
    if (finger->Up) Release();
    if (_selectedBlock && _blockCell) Drag(_touchRay);
}

void Behaviour_MergeDragInput::Select(const Ray& ray)
{
    const std::optional<RaycastHit> blockHit = MergeInput::Cast(engine(), ray, _blockLayer);
    if (!blockHit) return;
    // Blocks and cells sit on separate layers, so the same ray is cast twice, and a selection
    // needs both hits.
    const std::optional<RaycastHit> cellHit = MergeInput::Cast(engine(), ray, _gridPositionLayer);
    if (!cellHit) return;
    Behaviour_MergeableBlock* block = MergeInput::BlockOf(*blockHit);
    const Behaviour_GridPositionIndicator* indicator = MergeInput::IndicatorOf(*cellHit);
    if (!block || !indicator) return;
    // Only the cell that holds the block may be dragged from; any other would lose its
    // own block's place when the drag moves on.
    std::shared_ptr<GridCell> cell = indicator->myCell();
    if (!cell || cell->block() != block) cell = MergeInput::CellAt(block->transform().Position());
    if (!cell || cell->block() != block) return;
    _selectedBlock = block;
    _blockCell = std::move(cell);
    _path.clear();
}

void Behaviour_MergeDragInput::Drag(const Ray& ray)
{
    const Manager_Grid* manager = Manager_Grid::instance.Get();
    const std::optional<RaycastHit> hit = MergeInput::Cast(engine(), ray, _gridPositionLayer);
    if (!manager || !hit) return;
    const Behaviour_GridPositionIndicator* indicator = MergeInput::IndicatorOf(*hit);
    const std::shared_ptr<GridCell> cell = indicator ? indicator->myCell() : nullptr;
    // Adjacency is measured from the held cell, not from the drawn block. Holding (1,0,1), a
    // finger on (3,0,1) does nothing, while one on (2,0,1) advances the drag.
    if (!cell || !manager->IsNeighbour(cell.get(), _blockCell->gridPosition()) ||
        cell->block() == _selectedBlock.Get())
        return;
    if (cell->IsAvailable()) {
        _path.push_back(indicator->transform().Position());
        MoveOccupancy(cell);
        return;
    }
    // The cell is known to be occupied here, which TryMerge relies on when it calls through
    // cell->block().
    TryMerge(cell);
}

void Behaviour_MergeDragInput::MoveOccupancy(const std::shared_ptr<GridCell>& cell)
{
    Behaviour_MergeableBlock* block = _selectedBlock.Get();
    _blockCell->ClearBlock(block);
    cell->SetBlock(block);
    _blockCell = cell;
}

void Behaviour_MergeDragInput::TryMerge(const std::shared_ptr<GridCell>& cell)
{
    const Manager_Grid* manager = Manager_Grid::instance.Get();
    Behaviour_MergeableBlock* selected = _selectedBlock.Get();
    Transform* result = nullptr;
    cell->block()->Merge(*selected, result);
    // A result still null means that the blocks did not merge; both keep their cells and the
    // selection stays, so the finger can go on to another neighbour.
    if (!result) {
        const glm::ivec3 from = _blockCell->gridPosition();
        const glm::ivec3 to = cell->gridPosition();
        // Going from (1,0,1) to (2,0,1) reports on x only; a step along y reports nothing.
        if (from.x != to.x) selected->MergeFailX();
        if (from.z != to.z) selected->MergeFailZ();
        return;
    }
    auto* merged = result->object().GetComponent<Behaviour_MergeableBlock>();
    if (!merged) {
        Log::Error("The merge result \"" + result->object().Name() +
                   "\" carries no Behaviour_MergeableBlock; the drag ends there.");
        _blockCell->ClearBlock(selected);
        EndSelection();
        return;
    }
    // Twice: once for the block that moved in, once for the merged block that carries on.
    const glm::vec3 there = manager->WorldPositionOf(*cell);
    _path.push_back(there);
    _selectedBlock = merged;
    _path.push_back(there);
    // The local pointer is needed here because _selectedBlock already names the merged block, and
    // ClearBlock frees the cell only for the block it holds.
    _blockCell->ClearBlock(selected);
    cell->SetBlock(merged);
    _blockCell = cell;
}

void Behaviour_MergeDragInput::MoveStep()
{
    // A move whose block was destroyed ends without completing; it is over all the same.
    if (_moving && !_movementTween.IsActive()) _moving = false;
    Behaviour_MergeableBlock* block = _selectedBlock.Get();
    if (!block || _path.empty() || _moving) return;
    // Blocks further steps until the tween ends, so queued cells are visited in order instead of
    // by competing tweens.
    _moving = true;
    const glm::vec3 next = _path.front();
    _path.erase(_path.begin());
    // The callback holds a handle, not this, so a tween that outlives the component finds nothing
    // and does no harm.
    Handle<Behaviour_MergeDragInput> self(this);
    _movementTween = Tweens::Move(block->transform(), next, _movementTweenTime).OnComplete([self] {
        if (Behaviour_MergeDragInput* input = self.Get()) input->_moving = false;
    });
    onBlockMoved.Invoke();
}

void Behaviour_MergeDragInput::Release()
{
    Behaviour_MergeableBlock* block = _selectedBlock.Get();
    // With an empty path the last move simply runs to its end, and the block already holds that
    // cell.
    if (!_path.empty() && block && _blockCell) {
        // The move under way stops where it is; from there the block goes to the first cell
        // it had not started for, and holds it from now on, so nothing else lands there.
        _movementTween.Kill();
        // MoveStep removes a position when it starts toward it, so the front is the next one not
        // started. With A, B and C queued and A under way, this is B, and C is dropped.
        const glm::vec3 stop = _path.front();
        const Manager_Grid* manager = Manager_Grid::instance.Get();
        std::shared_ptr<GridCell> target = MergeInput::CellAt(stop);
        glm::vec3 destination = stop;
        // Must precede the availability test: with one step left, the target is the very cell this
        // block holds and would otherwise look taken.
        _blockCell->ClearBlock(block);
        if (target && target->IsAvailable()) {
            target->SetBlock(block);
        } else {
            _blockCell->SetBlock(block);
            if (manager) destination = manager->WorldPositionOf(*_blockCell);
        }
        // This tween has no completion callback; if _moving is still set, MoveStep clears it once
        // the tween is no longer active.
        _movementTween = Tweens::Move(block->transform(), destination, _movementTweenTime);
    }
    EndSelection();
}

void Behaviour_MergeDragInput::EndSelection()
{
    _selectedBlock.Reset();
    _blockCell.reset();
    _path.clear();
}

}  // namespace Zorvikon::GridMerge
