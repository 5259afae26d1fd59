// A line or block of text drawn in the element's rectangle.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace Zorvikon {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    // Labels seldom mean to catch fingers: a text does not, unless told to, so floating
    // texts over the game area never swallow a tap.
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 32;
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace Zorvikon
