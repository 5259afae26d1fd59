// An on-screen stick: a round background with a handle inside it.
//
// A finger pressing the control (its own graphic, or the background's) pulls the handle
// toward itself: the input is the finger's offset from the background's centre over the
// background's radius, at most 1 long; inside the dead zone (a share of the radius) it is
// zero. The handle sits at input x radius x handleRange from the centre. Letting go brings
// input and handle back to zero. The axis options keep only one of the two axes.
//
//   Joystick& stick = area.AddComponent<Joystick>();
//   stick.background = &ring;  stick.handle = &knob;   // RectTransforms, the knob inside the ring
//   glm::vec3 walk{stick.Horizontal(), 0.0f, stick.Vertical()};
#pragma once

#include <glm/glm.hpp>

#include "engine/handle.h"
#include "engine/ui/selectable.h"

namespace Zorvikon {

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public Selectable {
public:
    Handle<RectTransform> background;
    Handle<RectTransform> handle;
    float handleRange = 1.0f;
    float deadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    glm::vec2 Direction() const { return input_; }
    // A finger holds the stick (from its down to its up).
    bool IsHeld() const { return held_; }

    // The background's anchored position that puts its centre on a screen point.
    glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const;

protected:
    void OnPointerDown(glm::vec2 screenPosition) override;
    void OnPointerDrag(glm::vec2 screenPosition) override;
    void OnPointerUp(glm::vec2 screenPosition) override;
    void OnDisabled() override;

    // The finger let go; the input stays as it is.
    void Release() { held_ = false; }
    // Input and handle back to zero.
    void ResetInput();

private:
    glm::vec2 input_{0.0f};
    bool held_ = false;
};

}  // namespace Zorvikon
