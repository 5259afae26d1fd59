/*
 * Forwards a component's requests to the engine's services, passing the component itself as the
 * owner of its routines and named calls. The engine is reached through object_, which starts null,
 * so these functions work only once it has been assigned. Routines need an active object to start,
 * while named calls are turned away only after a destroy request.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::Name() const { return object_->Name(); }

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    // Stored before the refresh so that the engine can read the new value from the component.
    enabled_ = enabled;
    engine().RefreshComponent(*this);
}

RoutineId Component::StartRoutine(Routine routine)
{
    // enabled_ is not tested, so a disabled component on an active object may start a routine. The
    // returned 0 marks a refusal.
    if (destroyRequested_ || !object_->ActiveInHierarchy()) {
        Log::Warning("A routine of \"" + Name() + "\" was not started: its object is inactive or destroyed.");
        return 0;
    }
    return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id)
{
    // Only ids in this component's own list are passed on; another component's id is ignored.
    for (RoutineId owned : routines_)
        if (owned == id) {
            engine().routines().Stop(id);
            return;
        }
}

void Component::StopAllRoutines() { engine().routines().StopAll(*this); }

void Component::CallLater(std::string name, float delaySeconds, std::function<void()> call)
{
    if (destroyRequested_) return;
    Engine& owner = engine();
    // The due time is absolute: a delay of 0.5 at game time 12 gives 12.5. The interval of 0.0
    // means a single run.
    owner.scheduledCalls().Schedule(*this, std::move(name), owner.time().GameTime() + delaySeconds, 0.0,
                                    std::move(call));
}

void Component::CallRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> call)
{
    if (destroyRequested_) return;
    // Written as a negation so that NaN is caught along with zero and negative intervals.
    if (!(intervalSeconds > 0.0f)) {
        Log::Warning("The repeating call \"" + name + "\" of \"" + Name() +
                     "\" needs an interval above zero; it runs once.");
        intervalSeconds = 0.0f;
    }
    Engine& owner = engine();
    owner.scheduledCalls().Schedule(*this, std::move(name), owner.time().GameTime() + delaySeconds, intervalSeconds,
                                    std::move(call));
}

void Component::CancelCall(std::string_view name) { engine().scheduledCalls().Cancel(*this, name); }
void Component::CancelAllCalls() { engine().scheduledCalls().CancelAll(*this); }
bool Component::IsCallPending(std::string_view name) const { return engine().scheduledCalls().IsPending(*this, name); }

void Component::OnFixedStep() { engine().DropHook(*this, FixedStepHook); }
void Component::OnFrame() { engine().DropHook(*this, FrameHook); }
void Component::OnLateFrame() { engine().DropHook(*this, LateFrameHook); }

}  // namespace Zorvikon
