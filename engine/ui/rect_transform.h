// Where a UI element sits inside its parent: anchors, pivot, size and position.
//
// Layout, in canvas units with y up: the anchors pick two points of the parent's rectangle
// (fractions of its size); the element spans between them plus sizeDelta, and its pivot
// (a fraction of its own size) sits at the anchors' pivot-weighted point plus
// anchoredPosition. The object's Transform contributes its local scale (x, y) around the
// pivot, for the element and its children; its position and rotation are not used by UI.
// An object without a RectTransform under a canvas takes its parent's rectangle.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_space.h"

namespace Zorvikon {

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};

    // Fills the parent completely (anchors at the corners, no extra size, no offset).
    void Stretch();
    // Fixed size at one anchor point of the parent.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f});

    // The element's rectangle in screen pixels, computed through its parents up to its
    // root canvas. Empty (all zero) for an element under no canvas.
    Rect ScreenRect() const;
    // The element's rectangle in its parent's units and their mapping to screen pixels (see
    // UiSpace): what sizes its children are measured in. Empty under no canvas.
    std::optional<UiSpace> LayoutSpace() const;
    // Moves the element (its anchored position; anchors stay) so its pivot sits at that
    // screen point. Nothing for an element under no canvas, or a canvas itself.
    void MovePivotTo(glm::vec2 screenPoint);
};

}  // namespace Zorvikon
