/*
 * Collects the blocks a finger passes over, draws its trail and merges the collection on release.
 * Follow gathers blocks and line points frame by frame; Release checks the identifiers against the
 * combinations and either resets or hands its own list of blocks to MergeRoutine. While that
 * routine runs, OnFrame returns at once, so the selection and the line stay untouched until the
 * routine resets them.
 */
#include "gridmerge/merge_draw_input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "gridmerge/grid_cell.h"
#include "gridmerge/merge_input.h"

namespace Zorvikon::GridMerge {

bool Behaviour_MergeDrawInput::IsMerging() const
{
    // The id is kept after the routine ends, so a nonzero value alone does not mean that a merge
    // is running.
    return mergeRoutine_ != 0 && engine().routines().IsRunning(mergeRoutine_);
}

void Behaviour_MergeDrawInput::OnFrame()
{
    if (IsMerging()) return;
    const Finger* finger = MergeInput::PlayingFinger(engine());
    if (!finger) return;
    const std::optional<Ray> ray = MergeInput::FingerRay(engine(), *finger);
    if (!ray) return;
    _touchRay = *ray;
    // This flag gates the line alone; Follow collects blocks whether or not it is set.
    if (finger->Down && MergeInput::Cast(engine(), _touchRay, _blockLayer)) _canUpdateLine = true;
    if (finger->Up) Release();
    // The frame of the release still draws and selects, unless the release started a merge.
    if (!IsMerging()) Follow(_touchRay);
}

void Behaviour_MergeDrawInput::Follow(const Ray& ray)
{
    LineRenderer* line = _lineRenderer.Get();
    if (const std::optional<RaycastHit> surface = MergeInput::Cast(engine(), ray, _lineRendererTouchLayer);
        surface && _canUpdateLine && line) {
        const glm::vec3 point = surface->point + _lineRendererOffSet;
        // With a distance of 0.1, a point 0.05 from the last one is dropped and one 0.12 away is
        // added, so a resting finger does not pile up points.
        if (line->points.empty() || glm::distance(line->points.back(), point) >= _lineRendererpontDistance)
            line->points.push_back(point);
    }
    const std::optional<RaycastHit> hit = MergeInput::Cast(engine(), ray, _blockLayer);
    Behaviour_MergeableBlock* block = hit ? MergeInput::BlockOf(*hit) : nullptr;
    if (!block) return;
    // A block is listed once, at its first touch. Crossing it again changes neither the
    // identifiers nor which block comes last.
    if (std::find(_selectedBlocks.begin(), _selectedBlocks.end(), block) == _selectedBlocks.end())
        _selectedBlocks.emplace_back(block);
    block->Select();
}

void Behaviour_MergeDrawInput::Release()
{
    std::vector<Handle<Behaviour_MergeableBlock>> blocks;
    std::vector<std::string> ids;
    // Destroyed blocks are dropped here, so blocks and ids match index for index and the handles
    // used below are live.
    for (const Handle<Behaviour_MergeableBlock>& block : _selectedBlocks)
        if (Behaviour_MergeableBlock* alive = block.Get()) {
            blocks.push_back(block);
            ids.push_back(alive->id());
        }
    if (blocks.empty()) return;
    const ObjectTemplate* match = _combinations ? _combinations->TryToMerge(ids) : nullptr;
    if (!match || !match->IsSet()) {
        for (const Handle<Behaviour_MergeableBlock>& block : blocks) block->MergeFailX();
        ResetInput();
        return;
    }
    const glm::vec3 target = blocks.back()->transform().Position();
    for (const Handle<Behaviour_MergeableBlock>& block : blocks) {
        // The cell is looked up by position, so this has to happen before the block moves. The
        // last block's cell is freed too, which lets the merged block claim it later.
        if (std::shared_ptr<GridCell> cell = MergeInput::CellAt(block->transform().Position()))
            cell->ClearBlock(block.Get());
        Tweens::Move(block->transform(), target, _movementTweenTime);
    }
    mergeRoutine_ = StartRoutine(MergeRoutine(std::move(blocks), target));
    OnTouchUp.Invoke();
}

Routine Behaviour_MergeDrawInput::MergeRoutine(std::vector<Handle<Behaviour_MergeableBlock>> blocks, glm::vec3 target)
{
    // The margin lets the tweens finish first: a tween time of 0.2 gives a wait of about 0.3
    // seconds.
    co_await WaitSeconds(static_cast<double>(_movementTweenTime) + 0.1);
    // Filtered again because blocks may have been destroyed during the wait. If the last one is
    // gone, the latest survivor does the merging, still at the original target.
    std::vector<Behaviour_MergeableBlock*> alive;
    for (const Handle<Behaviour_MergeableBlock>& block : blocks)
        if (Behaviour_MergeableBlock* live = block.Get()) alive.push_back(live);
    if (!alive.empty()) {
        Behaviour_MergeableBlock* last = alive.back();
        alive.pop_back();
        Transform* result = nullptr;
        last->Merge(std::vector<Behaviour_Mergeable*>(alive.begin(), alive.end()), result);
        if (result) {
            result->SetPosition(target);
            // The merged block takes the cell it lands in, so the board knows of it.
            auto* merged = result->object().GetComponent<Behaviour_MergeableBlock>();
            std::shared_ptr<GridCell> cell = MergeInput::CellAt(target);
            if (merged && cell && cell->IsAvailable()) cell->SetBlock(merged);
        }
    }
    // Reached with or without a result, so the next drawing starts with an empty selection and
    // line.
    ResetInput();
}

void Behaviour_MergeDrawInput::ResetInput()
{
    _selectedBlocks.clear();
    if (LineRenderer* line = _lineRenderer.Get()) line->points.clear();
    _canUpdateLine = false;
}

}  // namespace Zorvikon::GridMerge
