// Zooms a virtual camera's lens with a pinch: while the pinch is on, each frame the field of
// view moves by the pinch's change / 10 x frame time x `_sensibilityInput` (the other way
// with `_reversedDirection`), unless the change lies inside the dead zone. A step that would
// leave [`_minFov`, the field of view of its first frame] is skipped, not cut short.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_PinchInput;
class VirtualCamera;

class Behaviour_ZoomPinch : public Component {
public:
    float _sensibilityInput = 1.0f;
    float _deadZoneInput = 10.0f;
    float _minFov = 10.0f;
    bool _reversedDirection = false;
    Handle<VirtualCamera> _vCamera;
    Handle<Behaviour_PinchInput> _clampInput;

    float maxFoV() const { return _maxFoV; }
    bool zoomActive() const { return _zoomActive; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ZoomActive() { _zoomActive = true; }
    void ZoomDisable() { _zoomActive = false; }

    float _maxFoV = 0.0f;
    bool _zoomActive = false;
};

}  // namespace Zorvikon
