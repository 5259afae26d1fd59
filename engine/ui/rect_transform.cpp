// Rect transform helpers and the screen rectangle through the parents.
#include "engine/ui/rect_transform.h"

#include <vector>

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

// The element and its parents up to its outermost canvas, the canvas last.
struct CanvasChain {
    std::vector<const Object*> objects;
    const Canvas* root = nullptr;

    explicit CanvasChain(const Object& element)
    {
        std::size_t rootIndex = 0;
        for (const Object* step = &element; step; step = step->Parent()) {
            objects.push_back(step);
            if (const Canvas* canvas = step->GetComponent<Canvas>()) {
                root = canvas;
                rootIndex = objects.size() - 1;
            }
        }
        objects.resize(root ? rootIndex + 1 : 0);
    }

    // The space of the object `up` steps above the element (0: the element itself).
    UiSpace SpaceOf(std::size_t up) const
    {
        UiSpace space = UiSpace::OfCanvas(*root);
        for (std::size_t i = objects.size() - 1; i-- > up;) space = UiSpace::OfChild(space, *objects[i]);
        return space;
    }
};

}  // namespace

Rect RectTransform::ScreenRect() const
{
    const std::optional<UiSpace> space = LayoutSpace();
    return space ? space->ScreenRect() : Rect{};
}

std::optional<UiSpace> RectTransform::LayoutSpace() const
{
    const CanvasChain chain(object());
    if (!chain.root) return std::nullopt;
    return chain.SpaceOf(0);
}

void RectTransform::MovePivotTo(glm::vec2 screenPoint)
{
    const CanvasChain chain(object());
    if (!chain.root || chain.objects.size() < 2) return;
    const UiSpace parent = chain.SpaceOf(1);
    if (parent.scale.x == 0.0f || parent.scale.y == 0.0f) return;
    const Rect own = chain.SpaceOf(0).rect;
    // The element scales about its pivot, so the pivot is where the parent's mapping puts it.
    const glm::vec2 pivotNow = (own.Min() + own.Size() * pivot) * parent.scale + parent.offset;
    anchoredPosition += (screenPoint - pivotNow) / parent.scale;
}

}  // namespace Zorvikon
