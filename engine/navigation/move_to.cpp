// The move-to action's update.
#include "engine/navigation/move_to.h"

#include "engine/navigation/path_agent.h"

namespace Zorvikon {

// Sets the destination anew at each tick before asking whether the agent has arrived; a missing
// agent or position returns before the agent is given anything.
NodeStatus MoveTo::OnUpdate(TreeContext& context)
{
    PathAgent* agent = context.self.GetComponent<PathAgent>();
    const std::optional<glm::vec3> place = context.blackboard.Get<glm::vec3>(positionKey);
    if (!agent || !place) return NodeStatus::Failure;
    agent->SetDestination(*place);
    return agent->ReachedDestination() ? NodeStatus::Success : NodeStatus::Running;
}

}  // namespace Zorvikon
