/*
 * Drives a virtual camera's field of view from a pinch input. The pinch's enter and exit events
 * switch the zoom on and off, and in between each frame reads the latest pinch change. With the
 * pinch or camera missing on the first frame nothing is subscribed, so the zoom stays off.
 */
#include "movement/behaviour_zoom_pinch.h"

#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "movement/behaviour_pinch_input.h"

namespace Zorvikon {

void Behaviour_ZoomPinch::OnFirstFrame()
{
    Behaviour_PinchInput* pinch = _clampInput.Get();
    const VirtualCamera* camera = _vCamera.Get();
    if (!pinch || !camera) {
        Log::Warning("The pinch zoom \"" + object().Name() + "\" needs a pinch input and a virtual camera; it stays still.");
        return;
    }
    pinch->onClampEnter.AddListener({this, &Behaviour_ZoomPinch::ZoomActive});
    pinch->onClampExit.AddListener({this, &Behaviour_ZoomPinch::ZoomDisable});
    // The lens's starting view becomes the widest allowed, so a zoom can only narrow it first.
    _maxFoV = camera->lens.fieldOfView;
}

void Behaviour_ZoomPinch::OnDestroyed()
{
    if (Behaviour_PinchInput* pinch = _clampInput.Get()) {
        pinch->onClampEnter.RemoveListener({this, &Behaviour_ZoomPinch::ZoomActive});
        pinch->onClampExit.RemoveListener({this, &Behaviour_ZoomPinch::ZoomDisable});
    }
}

void Behaviour_ZoomPinch::OnFrame()
{
    const Behaviour_PinchInput* pinch = _clampInput.Get();
    VirtualCamera* camera = _vCamera.Get();
    if (!_zoomActive || !pinch || !camera) return;
    const float change = pinch->clampValue();
    if (change > -_deadZoneInput && change < _deadZoneInput) return;
    const float direction = _reversedDirection ? -1.0f : 1.0f;
    // A change of 30 at 0.02 s a frame and sensibility 1 adds 0.06. Fingers moving apart widen the
    // view unless the direction is reversed.
    const float next = camera->lens.fieldOfView + change / 10.0f * engine().time().DeltaTime() * _sensibilityInput * direction;
    if (!std::isfinite(next) || next > _maxFoV || next < _minFov) return;
    camera->lens.fieldOfView = next;
}

}  // namespace Zorvikon
