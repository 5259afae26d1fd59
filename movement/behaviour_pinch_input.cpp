/*
 * Turns the touch facility's gesture and finger-up events into a pinch with a start, a sampled
 * change and an end. The first two-finger gesture only announces the pinch; later ones take
 * samples, spaced out by a delayed call that reopens sampling. A lifted finger schedules the end,
 * which also readies the state for the next pinch.
 */
#include "movement/behaviour_pinch_input.h"

#include "engine/input/touch_input.h"
#include "engine/tween/tweens.h"

namespace Zorvikon {

void Behaviour_PinchInput::OnFirstFrame()
{
    TouchInput::Of(engine()).OnGesture().Subscribe({this, &Behaviour_PinchInput::CheckClamp});
    TouchInput::Of(engine()).OnFingerUp().Subscribe({this, &Behaviour_PinchInput::EndInput});
    _inClamp = false;
}

void Behaviour_PinchInput::OnDestroyed()
{
    TouchInput::Of(engine()).OnGesture().Unsubscribe({this, &Behaviour_PinchInput::CheckClamp});
    TouchInput::Of(engine()).OnFingerUp().Unsubscribe({this, &Behaviour_PinchInput::EndInput});
}

void Behaviour_PinchInput::CheckClamp(const std::vector<Finger>& fingers)
{
    if (fingers.size() != 2) return;
    if (!_inClamp) {
        _inClamp = true;
        onClampEnter.Invoke();
        return;
    }
    if (!_inDelayCall) TakeSample(fingers);
}

void Behaviour_PinchInput::TakeSample(const std::vector<Finger>& fingers)
{
    const float distance = glm::distance(fingers[0].ScreenPosition, fingers[1].ScreenPosition);
    // The first sample has nothing to compare with, so it becomes its own baseline and gives 0.
    // Distances of 200 and then 230 give 0 and then 30.
    if (_isFirtTouch) {
        _lastClamp = distance;
        _isFirtTouch = false;
    }
    _clampValue = distance - _lastClamp;
    _lastClamp = distance;
    _inDelayCall = true;
    // Bound to this component, so a pinch destroyed meanwhile is never written to.
    Tweens::DelayedCall(*this, kSampleSeconds, [this] { _inDelayCall = false; }).SetUpdate(true);
}

void Behaviour_PinchInput::EndInput(const Finger& /*finger*/)
{
    // Another lift restarts the wait, so two fingers lifted shortly after each other end the pinch
    // once.
    CancelCall("DisableClamp");
    CallLater("DisableClamp", kSampleSeconds, [this] { DisableClamp(); });
}

void Behaviour_PinchInput::DisableClamp()
{
    _clampValue = 0.0f;
    onClampExit.Invoke();
    _inClamp = false;
    _isFirtTouch = true;
}

}  // namespace Zorvikon
