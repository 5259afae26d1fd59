// Steering an agent towards the target.
#include "engine/navigation/destination_setter.h"

#include "engine/navigation/path_agent.h"

namespace Zorvikon {

// Hands the agent the target's position as it is at this call; without a live target, clears the
// destination only if there is one.
void DestinationSetter::Steer(PathAgent& agent) const
{
    if (const Object* followed = target.Get(); followed && !followed->IsPendingDestroy())
        agent.SetDestination(followed->transform().Position());
    else if (agent.HasDestination())
        agent.ClearDestination();
}

}  // namespace Zorvikon
