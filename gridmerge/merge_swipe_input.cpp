/*
 * Moves a block along the grid one cell per step, each step either a tween into a free cell or a
 * merge with the block in the way. Slide drives itself: a finished tween calls it again with the
 * same direction, and a merge calls it on the resulting block. It ends at the grid's edge, at a
 * failed merge or when the direction fits no axis.
 */
#include "gridmerge/merge_swipe_input.h"

#include "core/extension_component.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "gridmerge/manager_grid.h"
#include "gridmerge/merge_input.h"

namespace Zorvikon::GridMerge {
namespace {
// A swipe moves along an axis only when it points that way this squarely.
constexpr float kAxisShare = 0.99f;
}  // namespace

void Behaviour_MergeSwipeInput::OnEnabled()
{
    Extension_Component::DoOnNextFrame(*this, [this] {
        // By the next frame the component may be disabled again, or an earlier queued call may
        // have subscribed already; a second subscription would slide the block twice per swipe.
        if (!IsActiveAndEnabled() || subscribed_.IsConnected()) return;
        subscribed_ = TouchInput::Of(engine()).OnFingerSwipe().Subscribe({this, &Behaviour_MergeSwipeInput::OnSwipe});
    });
}

void Behaviour_MergeSwipeInput::OnDisabled() { subscribed_.Disconnect(); }

void Behaviour_MergeSwipeInput::OnFirstFrame()
{
    // Keeps a cell already given through SetMyCell.
    if (!_myCell) _myCell = MergeInput::CellAt(transform().Position());
}

void Behaviour_MergeSwipeInput::OnSwipe(const Finger& finger)
{
    const glm::vec2 delta = finger.SwipeScreenDelta() / TouchInput::Of(engine()).ScalingFactor();
    const float length = glm::length(delta);
    // Written as a negated comparison so that NaN is rejected along with zero; either would spoil
    // the division below.
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    Slide(delta / length);
}

void Behaviour_MergeSwipeInput::Slide(glm::vec2 direction)
{
    const Manager_Grid* manager = Manager_Grid::instance.Get();
    Behaviour_MergeableBlock* block = _mergeableBlock.Get();
    if (!manager || !block || !_myCell) return;
    // A block merged away earlier in this swipe leaves at the end of the frame; sliding on
    // it would take a cell from the block it merged into.
    if (block->object().IsPendingDestroy()) return;
    const auto& grid = manager->grid();
    const glm::ivec3 from = _myCell->gridPosition();
    glm::ivec3 to = from;
    // A share of 0.99 allows about 8 degrees off the axis: (0.995, 0.1) moves along x, while (0.8,
    // 0.6) moves nowhere. The y coordinate of the cell never changes.
    if (direction.x > kAxisShare && from.x + 1 < grid.width())
        to.x += 1;
    else if (direction.x < -kAxisShare && from.x > 0)
        to.x -= 1;
    else if (direction.y > kAxisShare && from.z + 1 < grid.depth())
        to.z += 1;
    else if (direction.y < -kAxisShare && from.z > 0)
        to.z -= 1;
    // At the edge no branch applies, to equals from, and the slide ends here.
    const std::shared_ptr<GridCell> target = to != from ? grid.GetValue(to.x, to.y, to.z) : nullptr;
    if (!target) return;

    if (target->IsAvailable()) {
        // Stops the tween of an earlier slide before its replacement starts, so two tweens do not
        // pull at the same block.
        _movementTween.Kill();
        Handle<Behaviour_MergeSwipeInput> self(this);
        _movementTween = Tweens::Move(block->transform(), manager->WorldPositionOf(*target), _movementTweenTime)
                             .SetEase(_easeType)
                             .OnComplete([self, direction] {
                                 if (Behaviour_MergeSwipeInput* input = self.Get()) input->Slide(direction);
                             });
        // Occupancy changes as the tween starts, not when it ends, so blocks handling the same
        // swipe later see the old cell free and the new one taken.
        _myCell->ClearBlock(block);
        target->SetBlock(block);
        _myCell = target;
        return;
    }

    Transform* result = nullptr;
    target->block()->Merge(*block, result);
    if (!result) {
        if (from.x != to.x) block->MergeFailX();
        if (from.z != to.z) block->MergeFailZ();
        return;
    }
    _myCell->ClearBlock(block);
    auto* merged = result->object().GetComponent<Behaviour_MergeableBlock>();
    auto* slider = result->object().GetComponent<Behaviour_MergeSwipeInput>();
    if (!merged || !slider) {
        Log::Error("The merge result \"" + result->object().Name() +
                   "\" lacks a Behaviour_MergeableBlock or a Behaviour_MergeSwipeInput; it does not slide on.");
        // Even without a slider the merged block holds the cell, so others cannot move into it.
        if (merged) target->SetBlock(merged);
        return;
    }
    target->SetBlock(merged);
    result->SetPosition(manager->WorldPositionOf(*target));
    // Must come before Slide, which returns at once without a cell; the new block may not have had
    // its first frame yet to look one up.
    slider->SetMyCell(target);
    slider->Slide(direction);
}

}  // namespace Zorvikon::GridMerge
