// Anchored layout and the scale mapping of UI elements.
#include "engine/ui/ui_space.h"

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon {

UiSpace UiSpace::OfCanvas(const Canvas& canvas)
{
    glm::vec2 size = canvas.Size();
    return {Rect{0.0f, 0.0f, size.x, size.y}, glm::vec2(canvas.ScaleFactor()), canvas.ScreenArea().Min()};
}

UiSpace UiSpace::OfChild(const UiSpace& parent, const Object& child)
{
    return OfChild(parent, child, child.GetComponent<RectTransform>());
}

UiSpace UiSpace::OfChild(const UiSpace& parent, const Object& child, const RectTransform* layout)
{
    // Without a layout the child shares its parent's rectangle and mapping, and its own scale is
    // not applied.
    if (!layout) return parent;
    const Rect& area = parent.rect;
    glm::vec2 low = area.Min() + area.Size() * layout->anchorMin;
    glm::vec2 high = area.Min() + area.Size() * layout->anchorMax;
    // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give 180; with equal anchors
    // sizeDelta is the size itself.
    glm::vec2 size = high - low + layout->sizeDelta;
    glm::vec2 pivotPoint = low + (high - low) * layout->pivot + layout->anchoredPosition;
    glm::vec2 corner = pivotPoint - size * layout->pivot;

    // Scale about the pivot, then through the parent's mapping.
    glm::vec2 ownScale(child.transform().LocalScale());
    // Keeps the pivot in place: at 100 with scale 2 the offset is -100, and 100 * 2 - 100 is 100
    // again.
    glm::vec2 ownOffset = pivotPoint - pivotPoint * ownScale;
    UiSpace space;
    space.rect = {corner.x, corner.y, size.x, size.y};
    space.scale = ownScale * parent.scale;
    space.offset = ownOffset * parent.scale + parent.offset;
    return space;
}

}  // namespace Zorvikon
