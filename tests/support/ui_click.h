// A finger's click on a UI element, as the touch facility reports one: down and up at the
// middle of the element's rectangle. It takes effect in the next frame's input phase.
#pragma once

#include <glm/glm.hpp>

#include "engine/input/touch_input.h"
#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon::Testing {

inline void InjectClick(const Object& element)
{
    const Rect rect = element.GetComponent<RectTransform>()->ScreenRect();
    const glm::vec2 middle{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    TouchInput& touch = TouchInput::Of(element.engine());
    touch.InjectDown(0, middle);
    touch.InjectUp(0, middle);
}

}  // namespace Zorvikon::Testing
