// A block on the merge grid: the merge rule plus the reactions the merge inputs raise.
#pragma once

#include <string>

#include "engine/object_template.h"
#include "gridmerge/mergeable.h"

namespace Zorvikon::GridMerge {

class Behaviour_MergeableBlock : public Behaviour_Mergeable {
public:
    WiredEvent<> OnMergeFailX;  // a failed merge with a block beside it along x
    WiredEvent<> OnMergeFailZ;  // along z
    WiredEvent<> OnDrawSelect;  // under the finger while a merge line is drawn
    WiredEvent<> OnDeploy;

    void MergeFailX() { OnMergeFailX.Invoke(); }
    void MergeFailZ() { OnMergeFailZ.Invoke(); }
    void Select() { OnDrawSelect.Invoke(); }
    void Deploy() { OnDeploy.Invoke(); }
};

// A block's object template together with the identifier of the block it makes, so a
// spawner can pick templates by identifier without making them.
struct MergeableBlockTemplate {
    std::string id;
    ObjectTemplate objectTemplate;
};

}  // namespace Zorvikon::GridMerge
