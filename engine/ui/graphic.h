// Base of the UI widgets that are drawn: a colour, a tint set by controls, and whether
// the widget catches fingers.
#pragma once

#include "engine/color.h"
#include "engine/component.h"
#include "engine/ui/rect.h"

namespace Zorvikon {

class RectTransform;
class Selectable;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether a finger over this graphic is over the UI (and reaches the control it
    // belongs to). Transparent graphics still catch fingers.
    bool raycastTarget = true;

    // The colour to draw: `color` times the tint of the control that targets it.
    Color DrawColor() const { return color * tint_; }
    Color Tint() const { return tint_; }
    RectTransform* rectTransform() const;
    Rect ScreenRect() const;

private:
    friend class Selectable;
    Color tint_ = Color::White();
};

}  // namespace Zorvikon
