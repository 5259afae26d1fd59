// Building blocks of the game's screens: placed elements, texts and pictures in the colours
// and shapes the screens share, so the game screen, its panels and its popups read as one
// design. Canvas units of the 1080-wide portrait column, y up.
//
//   Object& title = Element(engine, "Title", card, {{0.5f, 1.0f}, {0.5f, 1.0f}, {800, 90}, {0, -30}});
//   AddText(title, 56, kInk, TextAlignment::MiddleCenter, "Settings");
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/ui/text.h"

namespace Zorvikon {
class Engine;
class Image;
class Object;
class Slider;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

// A light pastel inside the game's column and a deeper rose beside it.
inline constexpr Color kBackground{1.0f, 0.93f, 0.95f, 1.0f};
inline constexpr Color kBackdrop{0.80f, 0.62f, 0.74f, 1.0f};
// Dark plum and a raspberry accent read well on the pastel background.
inline constexpr Color kInk{0.29f, 0.16f, 0.33f, 1.0f};
inline constexpr Color kSoftInk{0.29f, 0.16f, 0.33f, 0.72f};
inline constexpr Color kAccent{0.91f, 0.30f, 0.53f, 1.0f};
inline constexpr Color kOnAccent{1.0f, 1.0f, 1.0f, 1.0f};  // text on the accent
inline constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.85f};
inline constexpr Color kFaint{0.29f, 0.16f, 0.33f, 0.16f};
inline constexpr Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kShadow{0.29f, 0.16f, 0.33f, 0.18f};
inline constexpr Color kDim{0.16f, 0.07f, 0.18f, 0.55f};   // over the screen behind a panel
inline constexpr Color kButtonReady{1.0f, 0.64f, 0.78f, 1.0f};
inline constexpr Color kButtonWaiting{0.87f, 0.84f, 0.89f, 1.0f};
// The upgrade's Buy chip: green when the coins cover the price, muted when they do not,
// red for a moment when pressed too early. White text reads on all three.
inline constexpr Color kBuyReady{0.22f, 0.72f, 0.45f, 1.0f};
inline constexpr Color kBuyWaiting{0.68f, 0.60f, 0.72f, 1.0f};
inline constexpr Color kRefused{0.85f, 0.20f, 0.25f, 1.0f};
inline constexpr Color kGold{1.0f, 0.78f, 0.18f, 1.0f};

// A white rounded rectangle: sliced with this border it makes cards and chips.
inline constexpr const char* kRoundedSprite = "rounded";
inline constexpr float kRoundedSpriteBorder = 48.0f;
// A white disc for round buttons and dots.
inline constexpr const char* kDiscSprite = "disc";

struct Placement {
    glm::vec2 anchor{0.5f, 0.5f};    // the point of the parent the element hangs on
    glm::vec2 pivot{0.5f, 0.5f};     // the point of the element that sits there
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 position{0.0f, 0.0f};  // offset from the anchor
};

Object& Element(Engine& engine, const std::string& name, Object& parent, const Placement& placement);
// An element filling its parent, less `margin` on every side (a negative margin overhangs).
Object& Stretched(Engine& engine, const std::string& name, Object& parent, float margin = 0.0f);
Text& AddText(Object& object, int fontSize, Color color, TextAlignment alignment, std::string text = {});
// A picture that lets fingers through to what lies below it.
Image& AddPicture(Object& object, std::string sprite, Color color);
// The rounded sprite, sliced so its corners keep a radius of `corner` at any size.
Image& AddRoundedPicture(Object& object, Color color, float corner);
// A bar showing a value from 0 to 1 on the element: a rounded track with its fill, on a
// slider that fingers do not move.
Slider& AddDisplayBar(Engine& engine, Object& bar, Color track, Color fill, float corner);

}  // namespace Zorvikon::Glowpost
