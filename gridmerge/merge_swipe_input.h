// Swipe merging, one on every block: every swipe slides the block cell by cell as far as it
// goes in the swipe's direction (screen right is grid +x, screen up grid +z), merging with
// the block it runs into when a combination allows, and the merged block slides on.
//
// Swipes act in every game state; blocks react in the order they subscribed, each seeing
// the occupancy the blocks before it left; a block merged away by an earlier one does not
// slide. A new swipe takes over a block still sliding from the last one, so one block never
// follows two slides at once.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/input/finger.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "gridmerge/behaviour_mergeable_block.h"
#include "gridmerge/grid_cell.h"

namespace Zorvikon::GridMerge {

class Behaviour_MergeSwipeInput : public Component {
public:
    float _movementTweenTime = 0.1f;  // one cell
    Ease _easeType = Ease::Linear;
    Handle<Behaviour_MergeableBlock> _mergeableBlock;

    const std::shared_ptr<GridCell>& myCell() const { return _myCell; }
    void SetMyCell(std::shared_ptr<GridCell> cell) { _myCell = std::move(cell); }

    // One step of a slide in the direction (normalised screen units).
    void Slide(glm::vec2 direction);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void OnSwipe(const Finger& finger);

    std::shared_ptr<GridCell> _myCell;
    Tween _movementTween;
    ScopedConnection subscribed_;
};

}  // namespace Zorvikon::GridMerge
