/*
 * Turns a finger's screen position into a stick direction and moves the handle to match. A press
 * only marks the stick as held; the input comes from the drag calls, each of which replaces the
 * last result. Letting go or being disabled clears both the held flag and the input. Fingers and
 * rectangles are measured in screen pixels but anchored positions in canvas units, so the canvas
 * scale converts between them.
 */
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon {
namespace {

float ScaleOf(const Component& element)
{
    const Canvas* canvas = element.object().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace

void Joystick::OnPointerDown(glm::vec2 /*screenPosition*/) { held_ = true; }

void Joystick::OnPointerDrag(glm::vec2 screenPosition)
{
    RectTransform* ring = background.Get();
    if (!ring) return;
    const Rect area = ring->ScreenRect();
    const float radius = area.width / 2.0f;
    // Written as a negation so that a radius that is not a number is turned away too.
    if (!(radius > 0.0f)) return;
    glm::vec2 input = (screenPosition - area.Center()) / radius;
    // The unused axis is dropped before the length is taken, so sideways movement counts neither
    // toward the dead zone nor toward the limit of 1.
    if (axisOptions == AxisOptions::Horizontal) input.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) input.x = 0.0f;
    const float length = glm::length(input);
    if (!std::isfinite(length) || length <= deadZone)
        input = glm::vec2(0.0f);
    else if (length > 1.0f)
        input /= length;
    input_ = input;
    // A radius of 100 pixels at a canvas scale of 2 moves the handle at most 50 units, times
    // handleRange.
    if (RectTransform* knob = handle.Get()) knob->anchoredPosition = input_ * (radius / ScaleOf(*ring)) * handleRange;
}

void Joystick::OnPointerUp(glm::vec2 /*screenPosition*/)
{
    Release();
    ResetInput();
}

void Joystick::OnDisabled()
{
    Selectable::OnDisabled();
    Release();
    ResetInput();
}

void Joystick::ResetInput()
{
    input_ = glm::vec2(0.0f);
    if (RectTransform* knob = handle.Get()) knob->anchoredPosition = glm::vec2(0.0f);
}

glm::vec2 Joystick::ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const
{
    const RectTransform* ring = background.Get();
    if (!ring) return glm::vec2(0.0f);
    // From the point the background is anchored at in its parent, in canvas units.
    const Object* parent = ring->object().Parent();
    const RectTransform* frame = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = ring->object().GetComponentInParent<Canvas>();
    const Rect outer = frame ? frame->ScreenRect() : canvas ? canvas->ScreenArea() : Rect{};
    const glm::vec2 anchor = outer.Min() + outer.Size() * ring->anchorMin;
    const Rect own = ring->ScreenRect();
    // Anchored positions place the pivot, so this offset is taken off to land the centre on the
    // point.
    const glm::vec2 pivotToCentre = own.Center() - (own.Min() + own.Size() * ring->pivot);
    return (screenPosition - pivotToCentre - anchor) / ScaleOf(*ring);
}

}  // namespace Zorvikon
