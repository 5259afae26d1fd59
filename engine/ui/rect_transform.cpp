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

Rect RectTransform::ScreenRect() const
{
    const std::optional<UiSpace> space = LayoutSpace();
    return space ? space->ScreenRect() : Rect{};
}

std::optional<UiSpace> RectTransform::LayoutSpace() const
{
    // The chain from the element up to its outermost canvas, walked back down.
    std::vector<const Object*> chain;
    const Canvas* root = nullptr;
    std::size_t rootIndex = 0;
    for (const Object* step = &object(); step; step = step->Parent()) {
        chain.push_back(step);
        if (const Canvas* canvas = step->GetComponent<Canvas>()) {
            root = canvas;
            rootIndex = chain.size() - 1;
        }
    }
    if (!root) return std::nullopt;
    UiSpace space = UiSpace::OfCanvas(*root);
    for (std::size_t i = rootIndex; i-- > 0;) space = UiSpace::OfChild(space, *chain[i]);
    return space;
}

}  // namespace Zorvikon
