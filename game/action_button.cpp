/*
 * Stacks a rounded picture, a button and a stretched, centred label under one new object. The
 * button is the return value, while the label goes out through the reference so that callers can
 * change its wording later.
 */
#include "game/action_button.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/screen_elements.h"

namespace Zorvikon::Glowpost {

Button& BuildActionButton(Engine& engine, Object& parent, const std::string& name, const Placement& placement,
                          Text*& label)
{
    Object& object = Element(engine, name, parent, placement);
    Image& chip = AddRoundedPicture(object, kBuyReady, 60.0f);
    chip.raycastTarget = true;
    auto& button = object.AddComponent<Button>();
    ColorBlock colors;
    colors.highlighted = Color::White();
    button.SetColors(colors);
    // The same chip takes the pointer and shows the button's state colours.
    button.SetTargetGraphic(&chip);
    Object& text = Stretched(engine, "Label", object);
    label = &AddText(text, 48, kOnAccent, TextAlignment::MiddleCenter);
    return button;
}

}  // namespace Zorvikon::Glowpost
