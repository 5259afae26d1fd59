// Draw merging: a finger that goes down on a block draws a line over the board; every block
// under the finger joins the selection. On release, when the selected identifiers match a
// combination, the blocks fly to the last one and, a moment after they arrive, merge into
// one block there, which takes that cell. Without a match each block reports a failed
// merge and the drawing starts over.
//
// While a merge is under way the input waits: fingers neither draw, select nor release,
// so a second release cannot merge blocks twice or find an empty selection. The merge
// works on the blocks selected at the release and leaves out any destroyed meanwhile.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/layer_mask.h"
#include "engine/ray.h"
#include "engine/render/line_renderer.h"
#include "engine/routine.h"
#include "gridmerge/behaviour_mergeable_block.h"

namespace Zorvikon::GridMerge {

class Behaviour_MergeDrawInput : public Component {
public:
    float _movementTweenTime = 0.2f;
    float _lineRendererpontDistance = 0.1f;  // least distance between line points
    glm::vec3 _lineRendererOffSet{0.0f};     // added to every line point
    LayerMask _blockLayer;
    LayerMask _lineRendererTouchLayer;       // the surface the line is drawn on
    Handle<LineRenderer> _lineRenderer;
    std::shared_ptr<const Data_PossibleCombinations> _combinations;
    WiredEvent<> OnTouchUp;                  // a release that starts a merge

    const std::vector<Handle<Behaviour_MergeableBlock>>& selectedBlocks() const { return _selectedBlocks; }
    // A release started a merge that has not ended yet.
    bool IsMerging() const;

protected:
    void OnFrame() override;

private:
    void Release();
    void Follow(const Ray& ray);
    Routine MergeRoutine(std::vector<Handle<Behaviour_MergeableBlock>> blocks, glm::vec3 target);
    void ResetInput();

    bool _canUpdateLine = false;
    Ray _touchRay;
    std::vector<Handle<Behaviour_MergeableBlock>> _selectedBlocks;
    RoutineId mergeRoutine_ = 0;
};

}  // namespace Zorvikon::GridMerge
