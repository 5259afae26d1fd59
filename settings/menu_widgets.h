// The few widgets the code screen and the debug menu are made of: placed boxes, labels,
// flat and rounded fills and labelled buttons, on canvases of a 1080 x 1920 reference.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/ui/text.h"

namespace Zorvikon {

class Button;
class Canvas;
class Engine;
class Image;
class Object;

namespace MenuWidgets {

inline constexpr Color kPanel{0.10f, 0.08f, 0.14f, 1.0f};
inline constexpr Color kOverlay{0.10f, 0.08f, 0.14f, 0.85f};  // over the game, which shows through
inline constexpr Color kControl{0.27f, 0.22f, 0.36f, 1.0f};
inline constexpr Color kAccent{0.91f, 0.30f, 0.53f, 1.0f};
inline constexpr Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kSoftLabel{1.0f, 1.0f, 1.0f, 0.75f};
inline constexpr Color kDim{0.05f, 0.03f, 0.08f, 0.6f};

// The root of a screen over everything drawn below `sortingOrder`: a portrait column of the
// reference's width, as tall as the screen and centred on wider screens, as the game's.
Canvas& ColumnCanvas(Object& root, int sortingOrder);

struct Box {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};  // added to the span between the anchors
    glm::vec2 position{0.0f, 0.0f};
};
Object& Place(Engine& engine, const std::string& name, Object& parent, const Box& box);
// A box filling its parent less `margin` on every side.
Object& Fill(Engine& engine, const std::string& name, Object& parent, float margin = 0.0f);

Text& Label(Object& object, int fontSize, Color color, TextAlignment alignment, std::string text = {});
// A rounded plate of that colour, catching fingers (so nothing below it is touched).
Image& Plate(Object& object, Color color);
// A plate with a label on it, pressed by fingers.
Button& LabelledButton(Engine& engine, Object& object, const std::string& label, int fontSize, Color color);

}  // namespace MenuWidgets
}  // namespace Zorvikon
