// Pulls the character controller on its object down every frame at a constant falling
// speed (g x frame time, not an acceleration): its own gravity, or the world's.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_CharacterControllerGravity : public Component {
public:
    bool _useCustomGravity = true;
    float _customGravity = -9.8f;

    // Sets the gravity and switches to it.
    void SetCustomGravity(float newValue)
    {
        _customGravity = newValue;
        _useCustomGravity = true;
    }

protected:
    void OnFrame() override;
};

}  // namespace Zorvikon
