// Building blocks of the game's screens: placed elements, texts and pictures in the colours
// the screens share. Canvas units of a 1080 x 1920 portrait screen, y up.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/ui/text.h"

namespace Zorvikon {
class Engine;
class Image;
class Object;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

// Dark plum and a raspberry accent read well on the pastel background.
inline constexpr Color kInk{0.29f, 0.16f, 0.33f, 1.0f};
inline constexpr Color kSoftInk{0.29f, 0.16f, 0.33f, 0.7f};
inline constexpr Color kAccent{0.91f, 0.30f, 0.53f, 1.0f};
inline constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.8f};
inline constexpr Color kFaint{0.29f, 0.16f, 0.33f, 0.15f};
inline constexpr Color kButtonReady{1.0f, 0.64f, 0.78f, 1.0f};
inline constexpr Color kButtonWaiting{0.87f, 0.84f, 0.89f, 1.0f};

struct Placement {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 position{0.0f, 0.0f};
};

Object& Element(Engine& engine, const std::string& name, Object& parent, const Placement& placement);
// An element filling its parent.
Object& Stretched(Engine& engine, const std::string& name, Object& parent);
Text& AddText(Object& object, int fontSize, Color color, TextAlignment alignment, std::string text = {});
// A picture that lets fingers through to what lies below it.
Image& AddPicture(Object& object, std::string sprite, Color color);

}  // namespace Zorvikon::Glowpost
