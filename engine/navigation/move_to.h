// A behaviour-tree action: walks the tree's path agent (on the runner's object) to the
// position the blackboard holds under `positionKey`, read again at every tick so the place
// may move. Running while on the way, success once the agent reached it; failure without a
// path agent or without a position.
#pragma once

#include <string>

#include "engine/ai/behaviour_tree.h"

namespace Zorvikon {

class MoveTo : public Node {
public:
    std::string positionKey{Blackboard::kMoveToPosition};

protected:
    NodeStatus OnUpdate(TreeContext& context) override;
};

}  // namespace Zorvikon
