// Sets the playback speed of the default clip of the clip player on its object, when
// enabled, on its first frame, and whenever asked.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_CustomAnimationSpeed : public Component {
public:
    float _customSpeed = 1.0f;

    float customSpeed() const { return _customSpeed; }
    void SetCustomSpeed(float value) { _customSpeed = value; }
    void UpdateAnimationSpeed();

protected:
    void OnEnabled() override { UpdateAnimationSpeed(); }
    void OnFirstFrame() override { UpdateAnimationSpeed(); }
};

}  // namespace Zorvikon
