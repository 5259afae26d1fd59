// Registering with the agents manager.
#include "agents/behaviour_target_subscribe.h"

#include "agents/manager_agents.h"
#include "engine/log.h"

void Behaviour_TargetSubscribe::OnFirstFrame()
{
    if (Manager_Agents* manager = Manager_Agents::instance.Get(*this))
        manager->AddTarget(transform());
    else
        Zorvikon::Log::Error("The target \"" + Name() + "\" found no agents manager; no agent will seek it.");
}

void Behaviour_TargetSubscribe::OnDisabled() { Unregister(); }
void Behaviour_TargetSubscribe::OnDestroyed() { Unregister(); }

void Behaviour_TargetSubscribe::Unregister()
{
    // The manager may be gone first when a scene is torn down.
    if (Manager_Agents* manager = Manager_Agents::instance.Get(*this)) manager->RemoveTarget(transform());
}
