// Drives one named float of a material towards new values: UpdateFillValue tweens it from
// where it is to the new value over `_updateTweenTime` seconds, and tells onFillValueUpdated
// at once, as the tween starts (before the value has arrived). The material is that of
// `_doubleColorMaterial`, or, when none is set, of the first mesh renderer among its
// object's children (itself first).
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon {

class MeshRenderer;

class Behaviour_FloatValueShaderController : public Component {
public:
    std::string _valueName;
    Handle<MeshRenderer> _doubleColorMaterial;  // the renderer whose material it drives
    float _updateTweenTime = 0.0f;
    WiredEvent<> onFillValueUpdated;

    void UpdateFillValue(float newValue);

protected:
    void OnCreated() override;
};

}  // namespace Zorvikon
