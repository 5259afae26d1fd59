// A joystick that keeps its last input after the finger lifts, so the character goes on in
// that direction; its ring shows only while pressed, placed where the finger went down
// (less where its handle was last, half again).
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/joystick.h"

namespace Zorvikon {

class UnresetableJoystick : public Joystick {
public:
    // Has no effect.
    bool test = false;

protected:
    void OnFirstFrame() override;
    void OnPointerDown(glm::vec2 screenPosition) override;
    void OnPointerUp(glm::vec2 screenPosition) override;

private:
    void ShowBackground(bool shown);

    glm::vec2 _lastHandlePosition{0.0f};
};

}  // namespace Zorvikon
