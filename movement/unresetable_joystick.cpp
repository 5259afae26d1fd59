/*
 * Shows a joystick's ring only while it is pressed, and remembers the handle's offset at release
 * to place the ring at the next press.
 */
#include "movement/unresetable_joystick.h"

#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon {

void UnresetableJoystick::ShowBackground(bool shown)
{
    if (RectTransform* ring = background.Get()) ring->object().SetActive(shown);
}

void UnresetableJoystick::OnFirstFrame() { ShowBackground(false); }

void UnresetableJoystick::OnPointerDown(glm::vec2 screenPosition)
{
    // A handle released at (40, 0) is stored as (60, 0), so a press at x 500 places the ring for x
    // 440.
    if (RectTransform* ring = background.Get())
        ring->anchoredPosition = ScreenPointToAnchoredPosition(screenPosition - _lastHandlePosition);
    ShowBackground(true);
    Joystick::OnPointerDown(screenPosition);
}

// The input and the handle stay where they were: that is the point.
void UnresetableJoystick::OnPointerUp(glm::vec2 /*screenPosition*/)
{
    if (const RectTransform* knob = handle.Get()) _lastHandlePosition = knob->anchoredPosition * 1.5f;
    ShowBackground(false);
    Release();
}

}  // namespace Zorvikon
