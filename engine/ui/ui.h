// What the UI shows, in draw order, and what lies under a screen position.
//
// Draw order: root canvases by sorting order (then creation order); inside a canvas, the
// hierarchy depth first, parents before children, an object's graphics in component order.
// Later items draw on top. Only graphics that are active and enabled are on screen.
//
//   for (const UiDrawItem& item : Ui::DrawList(engine))
//       if (const Image* image = item.As<Image>()) DrawSprite(image->sprite, item.screenRect, item.color);
//
// Hit testing walks the same list from the top: the first raycast target whose screen
// rectangle contains the position, and whose clip (see RectMask) does too, is hit.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/ui/rect.h"

namespace Zorvikon {

class Canvas;
class Engine;
class Graphic;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    Rect screenRect;
    Color color;  // the graphic's draw colour (colour times tint)
    // Where drawing is cut off, in screen pixels: the overlap of the RectMasks above it.
    std::optional<Rect> clip;

    bool Reaches(glm::vec2 screenPosition) const
    {
        return screenRect.Contains(screenPosition) && (!clip || clip->Contains(screenPosition));
    }

    template <class T>
    const T* As() const
    {
        return dynamic_cast<const T*>(graphic);
    }
};

// All of them look at the UI of one engine.
class Ui {
public:
    // Root canvases that are active and enabled, in draw order.
    static std::vector<Canvas*> Canvases(Engine& engine);
    static std::vector<UiDrawItem> DrawList(Engine& engine);
    // The topmost raycast-target graphic at the screen position, or nullptr.
    static Graphic* HitTest(Engine& engine, glm::vec2 screenPosition);
    static bool IsOverUi(Engine& engine, glm::vec2 screenPosition) { return HitTest(engine, screenPosition) != nullptr; }
};

}  // namespace Zorvikon
