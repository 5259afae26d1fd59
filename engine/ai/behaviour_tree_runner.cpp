// The runner's frame step.
#include "engine/ai/behaviour_tree_runner.h"

#include "engine/log.h"

namespace Zorvikon {

void BehaviourTreeRunner::OnFrame()
{
    if (!root) {
        if (!missingRootLogged_) Log::Error("The behaviour tree of \"" + Name() + "\" has no root; it fails.");
        missingRootLogged_ = true;
        lastStatus_ = NodeStatus::Failure;
        return;
    }
    TreeContext context{object(), blackboard};
    lastStatus_ = root->Tick(context);
}

void BehaviourTreeRunner::OnDisabled()
{
    if (!root) return;
    TreeContext context{object(), blackboard};
    // An idle root ignores this. After an abort the next tick goes through OnStart again, while
    // LastStatus() keeps what the last tick reported, which may be Running.
    root->Abort(context);
}

}  // namespace Zorvikon
