// The deferred calls, as routines owned by the component or as engine timers.
#include "core/extension_component.h"

#include <utility>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"

namespace Zorvikon {
namespace {

// Runs an action later in one of two ways: as a routine started on the component, counted in ends
// of frame, or as an engine timer, counted in seconds. Both ways first turn away an empty action.
Routine RunAfterEndsOfFrame(int frameAmount, std::function<void()> action)
{
    for (int i = 0; i < frameAmount; ++i) co_await WaitEndOfFrame();
    action();
}

// True tells the caller to stop. Calling an empty std::function throws, and here that would happen
// frames later, far from the faulty request.
bool Refuse(const std::function<void()>& action, const Component& component)
{
    if (action) return false;
    Log::Warning("A deferred call without an action was asked of \"" + component.Name() + "\"; it is skipped.");
    return true;
}

}  // namespace

void Extension_Component::DoOnNextFrame(Component& component, std::function<void()> action)
{
    DoAfterFrames(component, std::move(action), 1);
}

void Extension_Component::DoAfterFrames(Component& component, std::function<void()> action, int frameAmount)
{
    if (Refuse(action, component)) return;
    if (frameAmount <= 0) {
        // No routine is started for 0 or less, so the action finishes before the caller goes on.
        action();
        return;
    }
    component.StartRoutine(RunAfterEndsOfFrame(frameAmount, std::move(action)));
}

TimerId Extension_Component::DoDelayed(Component& component, float delay, std::function<void()> action,
                                       bool ignoreTimeScale)
{
    // A refused call starts no timer and returns 0 as its id.
    if (Refuse(action, component)) return 0;
    return component.engine().timers().After(delay, ignoreTimeScale ? TimeKind::Real : TimeKind::Game,
                                             std::move(action));
}

}  // namespace Zorvikon
