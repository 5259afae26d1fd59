/*
 * Builds interface objects by adding components and setting their fields, each helper returning
 * what it made so the caller can go on with it. Place and Fill create a new child object, while
 * Label and Plate add a component to the object they are given. LabelledButton joins them: plate
 * and button on the given object, text on a child.
 */
#include "settings/menu_widgets.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon::MenuWidgets {
namespace {
// The resources' white rounded rectangle, sliced so its corners stay round at any size.
constexpr const char* kRounded = "rounded";
constexpr float kRoundedBorder = 48.0f;
constexpr float kCorner = 22.0f;
}  // namespace

Canvas& ColumnCanvas(Object& root, int sortingOrder)
{
    auto& canvas = root.AddComponent<Canvas>();
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 0.0f;
    // 9 / 16 is the reference's own 1080 / 1920, so the widest column has the shape that layouts
    // are measured in.
    canvas.maxAspect = 9.0f / 16.0f;
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

Object& Place(Engine& engine, const std::string& name, Object& parent, const Box& box)
{
    Object& object = engine.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = box.anchorMin;
    rect.anchorMax = box.anchorMax;
    rect.pivot = box.pivot;
    rect.sizeDelta = box.size;
    rect.anchoredPosition = box.position;
    return object;
}

Object& Fill(Engine& engine, const std::string& name, Object& parent, float margin)
{
    // The anchors span the whole parent and the size is added to that span, so the margin counts
    // twice on each axis: a margin of 20 in a parent 500 wide gives 500 - 40 = 460, centred.
    return Place(engine, name, parent, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-2.0f * margin, -2.0f * margin}, {}});
}

Text& Label(Object& object, int fontSize, Color color, TextAlignment alignment, std::string text)
{
    auto& label = object.AddComponent<Text>();
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.text = std::move(text);
    return label;
}

Image& Plate(Object& object, Color color)
{
    auto& image = object.AddComponent<Image>();
    image.sprite = kRounded;
    image.type = ImageType::Sliced;
    image.spriteBorder = kRoundedBorder;
    image.borderSize = kCorner;
    image.color = color;
    return image;
}

Button& LabelledButton(Engine& engine, Object& object, const std::string& label, int fontSize, Color color)
{
    Plate(object, color);
    auto& button = object.AddComponent<Button>();
    Object& text = Fill(engine, "Label", object, 8.0f);
    Label(text, fontSize, kLabel, TextAlignment::MiddleCenter, label);
    return button;
}

}  // namespace Zorvikon::MenuWidgets
