// Shakes a virtual camera for `_shakeTime` seconds at `_shakeAmount`: on every Shake(), and
// when enabled with `_playOnEnable`.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class VirtualCamera;

class Behaviour_CameraShake : public Component {
public:
    Handle<VirtualCamera> _virtualCamera;
    float _shakeTime = 1.0f;
    float _shakeAmount = 1.0f;
    bool _playOnEnable = false;

    void Shake();

protected:
    void OnEnabled() override;
};

}  // namespace Zorvikon
