/*
 * Makes the objects that the screens are put together from. Element and Stretched create a child
 * with its rectangle, and the Add functions then put a text, picture or bar on an object that
 * already exists. The rounded picture builds on the plain one, and the bar on the rounded one, so
 * a change to AddPicture reaches them all. Each function returns a reference to what it made,
 * which lets callers adjust it afterwards, for example to turn touches back on.
 */
#include "game/screen_elements.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace Zorvikon::Glowpost {

Object& Element(Engine& engine, const std::string& name, Object& parent, const Placement& placement)
{
    Object& object = engine.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.Place(placement.anchor, placement.size, placement.position);
    rect.pivot = placement.pivot;
    return object;
}

Object& Stretched(Engine& engine, const std::string& name, Object& parent, float margin)
{
    Object& object = engine.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.Stretch();
    // On a stretched rectangle the size is a difference from the parent's: a margin of 20 gives
    // -40, so a parent 300 wide holds a child 260 wide.
    rect.sizeDelta = {-2.0f * margin, -2.0f * margin};
    return object;
}

Text& AddText(Object& object, int fontSize, Color color, TextAlignment alignment, std::string text)
{
    auto& widget = object.AddComponent<Text>();
    widget.fontSize = fontSize;
    widget.color = color;
    widget.alignment = alignment;
    widget.text = std::move(text);
    return widget;
}

Image& AddPicture(Object& object, std::string sprite, Color color)
{
    auto& image = object.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Image& AddRoundedPicture(Object& object, Color color, float corner)
{
    Image& image = AddPicture(object, kRoundedSprite, color);
    image.type = ImageType::Sliced;
    image.spriteBorder = kRoundedSpriteBorder;
    // The border cut from the sprite stays at 48, while this sets how large it is drawn.
    image.borderSize = corner;
    return image;
}

Slider& AddDisplayBar(Engine& engine, Object& bar, Color track, Color fill, float corner)
{
    AddRoundedPicture(bar, track, corner);
    auto& slider = bar.AddComponent<Slider>();
    slider.SetInteractable(false);
    // A slider that cannot be used takes its disabled colour; white there keeps the bar's own
    // colours.
    ColorBlock untinted;
    untinted.disabled = Color::White();
    slider.SetColors(untinted);
    Object& fillObject = Stretched(engine, "Fill", bar);
    AddRoundedPicture(fillObject, fill, corner);
    slider.SetFillRect(fillObject.GetComponent<RectTransform>());
    return slider;
}

}  // namespace Zorvikon::Glowpost
