// The layout step shared by rect transforms, the draw walk and hit testing: an element's
// rectangle in its parent's units plus the mapping from those units to screen pixels.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/rect.h"

namespace Zorvikon {

class Canvas;
class Object;
class RectTransform;

struct UiSpace {
    Rect rect;                 // the element's own rectangle, before its scale
    glm::vec2 scale{1.0f};     // screen = local * scale + offset
    glm::vec2 offset{0.0f};

    Rect ScreenRect() const { return Rect::FromCorners(rect.Min() * scale + offset, rect.Max() * scale + offset); }

    // The canvas's whole screen.
    static UiSpace OfCanvas(const Canvas& canvas);
    // The space of `child`, placed inside `parent` (the space of its parent object).
    static UiSpace OfChild(const UiSpace& parent, const Object& child);
    // The same with the child's layout already found (nullptr: it has none).
    static UiSpace OfChild(const UiSpace& parent, const Object& child, const RectTransform* layout);
};

}  // namespace Zorvikon
