/*
 * Adds up the time held at each qualifying stay and derives the remaining time from that sum;
 * reaching 0 fires, and an exit or an automatic reset goes through ResetTimer.
 */
#include "blocks/behaviour_hold_trigger.h"

#include <algorithm>

#include "blocks/trigger_filter.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace Zorvikon {

void Behaviour_HoldTrigger::ResetTimer()
{
    elapsed_ = 0.0;
    _remainingTime = _timeToTrigger;
    OnUpdate.Invoke();
    OnReset.Invoke();
}

void Behaviour_HoldTrigger::OnTriggerStay(Collider& other)
{
    if (!IsActiveAndEnabled() || !PassesTriggerFilter(other.object(), _requiredLayer, _requiredTag)) return;
    const double step = engine().time().FixedDeltaTime();
    elapsed_ += step;
    // Overshoot is cut off: 1 second less 1.02 held gives 0, not -0.02.
    double left = std::clamp(static_cast<double>(Total()) - elapsed_, 0.0, static_cast<double>(Total()));
    if (left < step * 1e-3) left = 0.0;
    _remainingTime = static_cast<float>(left);
    OnUpdate.Invoke();
    if (_remainingTime > 0.0f) return;
    OnTrigger.Invoke();
    // Without the reset elapsed_ stays past the end, so further steps inside raise OnTrigger
    // again.
    if (_autoReset) ResetTimer();
}

void Behaviour_HoldTrigger::OnTriggerExit(Collider& other)
{
    if (!IsActiveAndEnabled() || !PassesTriggerFilter(other.object(), _requiredLayer, _requiredTag)) return;
    ResetTimer();
}

}  // namespace Zorvikon
