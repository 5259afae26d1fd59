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
    // Off: one line, as wide as it is. On: line breaks are kept, lines wrap at the
    // element's width, and what does not fit its height is cut off at the bottom.
    bool wrap = false;
    // A rim of this many canvas units around each letter, in outlineColor, keeps a one-line
    // text readable over busy pictures (0: none). It fades with the text.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::White();
};

}  // namespace Zorvikon
