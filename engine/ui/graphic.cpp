// Graphic placement.
#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace Zorvikon {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Rect Graphic::ScreenRect() const
{
    const RectTransform* layout = rectTransform();
    // An object without a RectTransform gives a default rect, so callers need no null check of
    // their own.
    return layout ? layout->ScreenRect() : Rect{};
}

}  // namespace Zorvikon
