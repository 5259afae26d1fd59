// The device screen as the front-end reports it: size in pixels, safe area and density.
//
// Screen coordinates everywhere in the engine are pixels from the lower-left corner with y
// up; a front-end whose window counts from the top flips y before handing positions in.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/rect.h"

namespace Zorvikon {

class Screen {
public:
    // Until a front-end says otherwise: a portrait phone of 1080 x 1920 pixels.
    static constexpr glm::vec2 kDefaultSize{1080.0f, 1920.0f};

    static glm::vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    // Sizes that are not positive numbers are refused with a warning.
    static void SetSize(float width, float height);

    // The part of the screen free of notches and rounded corners; the whole screen unless
    // set, and always clipped to the screen.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);

    // Dots per inch, 0 when unknown.
    static float Dpi();
    static void SetDpi(float dpi);
};

}  // namespace Zorvikon
