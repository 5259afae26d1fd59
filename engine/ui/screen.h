// The device screen of one engine as its front-end reports it: size in pixels, safe area
// and density.
//
//   Screen::Of(engine).SetSize(1080, 1920);
//   glm::vec2 size = Screen::Of(component.engine()).Size();
//
// Screen coordinates everywhere in the engine are pixels from the lower-left corner with y
// up; a front-end whose window counts from the top flips y before handing positions in.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/ui/rect.h"

namespace Zorvikon {

class Engine;

class Screen {
public:
    // Until a front-end says otherwise: a portrait phone of 1080 x 1920 pixels.
    static constexpr glm::vec2 kDefaultSize{1080.0f, 1920.0f};

    static Screen& Of(Engine& engine);

    glm::vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    // Sizes that are not positive numbers are refused with a warning.
    void SetSize(float width, float height);

    // The part of the screen free of notches and rounded corners; the whole screen unless
    // set, and always clipped to the screen.
    Rect SafeArea() const;
    void SetSafeArea(Rect area);

    // Dots per inch, 0 when unknown.
    float Dpi() const { return dpi_; }
    void SetDpi(float dpi);

private:
    glm::vec2 size_ = kDefaultSize;
    std::optional<Rect> safeArea_;
    float dpi_ = 0.0f;
};

}  // namespace Zorvikon
