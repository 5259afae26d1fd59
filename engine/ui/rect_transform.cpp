// Rect transform helpers and the screen rectangle through the parents.
#include "engine/ui/rect_transform.h"

#include <optional>

#include "engine/object.h"
#include "engine/ui/canvas.h"

namespace Zorvikon {

void RectTransform::Stretch()
{
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position)
{
    anchorMin = anchor;
    anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

namespace {

// The space of an object laid out from its outermost canvas down, none above any canvas.
// Up the parents by recursion, so no list of them is made (a UI is a few levels deep).
std::optional<UiSpace> SpaceUnderCanvas(const Object& object)
{
    if (const Object* parent = object.Parent())
        if (const std::optional<UiSpace> above = SpaceUnderCanvas(*parent)) return UiSpace::OfChild(*above, object);
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return UiSpace::OfCanvas(*canvas);
    return std::nullopt;
}

}  // namespace

Rect RectTransform::ScreenRect() const
{
    const std::optional<UiSpace> space = LayoutSpace();
    return space ? space->ScreenRect() : Rect{};
}

std::optional<UiSpace> RectTransform::LayoutSpace() const { return SpaceUnderCanvas(object()); }

void RectTransform::MovePivotTo(glm::vec2 screenPoint)
{
    const Object* above = object().Parent();
    const std::optional<UiSpace> under = above ? SpaceUnderCanvas(*above) : std::nullopt;
    if (!under) return;  // no canvas above it: nothing lays it out
    const UiSpace& parent = *under;
    if (parent.scale.x == 0.0f || parent.scale.y == 0.0f) return;
    const Rect own = UiSpace::OfChild(parent, object()).rect;
    // The element scales about its pivot, so the pivot is where the parent's mapping puts it.
    const glm::vec2 pivotNow = (own.Min() + own.Size() * pivot) * parent.scale + parent.offset;
    anchoredPosition += (screenPoint - pivotNow) / parent.scale;
}

}  // namespace Zorvikon
