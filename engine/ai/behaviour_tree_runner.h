// Ticks a behaviour tree once a frame for the object it sits on, with the tree's
// blackboard. A tree that finished (succeeded or failed) starts again at the next frame;
// disabling the runner aborts what is running. A runner without a root fails every frame
// (and says so once in the log).
#pragma once

#include <memory>
#include <optional>

#include "engine/ai/behaviour_tree.h"
#include "engine/component.h"

namespace Zorvikon {

class BehaviourTreeRunner : public Component {
public:
    std::unique_ptr<Node> root;
    Blackboard blackboard;

    // What the root reported at the last tick; nothing before the first.
    std::optional<NodeStatus> LastStatus() const { return lastStatus_; }

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    std::optional<NodeStatus> lastStatus_;
    bool missingRootLogged_ = false;
};

}  // namespace Zorvikon
