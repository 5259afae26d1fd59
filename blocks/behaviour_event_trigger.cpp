/*
 * Sends each contact report down one path: the mode picks a list, an unwired list or a refused
 * object ends it, and the rest is raised directly or by a routine.
 */
#include "blocks/behaviour_event_trigger.h"

#include "blocks/trigger_filter.h"
#include "engine/physics/collider.h"
#include "engine/routine.h"

namespace Zorvikon {
namespace {

// Holds the list by reference, so the component owning it must outlive the wait.
Routine RaiseLater(float delay, WiredEvent<>& list)
{
    co_await WaitSeconds(delay);
    list.Invoke();
}

}  // namespace

WiredEvent<>& Behaviour_EventTrigger::ListOf(CollisionMode mode)
{
    switch (mode) {
    case CollisionMode::Enter: return onTriggerEnter;
    case CollisionMode::Stay: return onTriggerStay;
    case CollisionMode::Exit: return onTriggerExit;
    }
    return onTriggerEnter;
}

void Behaviour_EventTrigger::Report(CollisionMode mode, const Collider& other)
{
    WiredEvent<>& list = ListOf(mode);
    if (list.AuthoredCount() == 0) return;
    if (!PassesTriggerFilter(other.object(), _layers, _tag)) return;
    // Only a delay of exactly 0 raises inside the contact call itself.
    if (_delay == 0.0f)
        list.Invoke();
    else
        StartRoutine(RaiseLater(_delay, list));
}

}  // namespace Zorvikon
