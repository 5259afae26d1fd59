/*
 * Describes the settings panel and builds its contents on demand. SettingsPanel hands out a title,
 * an icon and a pointer to BuildSettings, which makes three switch rows when it is called with an
 * open panel's context. The rows differ in their texts and in the view component given as the
 * template argument, which ties the switch to its setting. The secret corner is independent of the
 * panel and is built straight into the column.
 */
#include "game/settings_panel.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/screen_elements.h"
#include "game/view_welcome_back_toggle.h"
#include "settings/view_secret_code.h"
#include "settings/view_setting_toggle.h"

namespace Zorvikon::Glowpost {
namespace {

constexpr float kRowHeight = 170.0f;
// 18 x 11 = 198 and 18 x 6 = 108, so the sprites are not distorted.
constexpr glm::vec2 kSwitchSize{198.0f, 108.0f};  // the switch sprites' 11:6

// A row of the panel: the setting's name and what it does on the left, its switch on the right.
template <class View>
void SwitchRow(Engine& engine, Object& body, int index, const std::string& name, const std::string& hint)
{
    // Rows hang from the top of the body, 190 units apart: index 0 starts at -20, index 1 at -210
    // and index 2 at -400. Two rows with the same index would cover each other.
    Object& row = Element(engine, name, body, {{0.5f, 1.0f}, {0.5f, 1.0f}, {860.0f, kRowHeight},
                                               {0.0f, -20.0f - static_cast<float>(index) * (kRowHeight + 20.0f)}});
    AddRoundedPicture(row, kBackground, 36.0f);
    // The name has its pivot at the bottom and the hint at the top, both on the row's middle line,
    // so they sit 4 units above and below it.
    Object& title = Element(engine, "Name", row, {{0.0f, 0.5f}, {0.0f, 0.0f}, {560.0f, 70.0f}, {40.0f, 4.0f}});
    AddText(title, 52, kInk, TextAlignment::MiddleLeft, name);
    Object& caption = Element(engine, "Hint", row, {{0.0f, 0.5f}, {0.0f, 1.0f}, {560.0f, 50.0f}, {40.0f, -4.0f}});
    AddText(caption, 32, kSoftInk, TextAlignment::MiddleLeft, hint);

    Object& control = Element(engine, "Switch", row, {{1.0f, 0.5f}, {1.0f, 0.5f}, kSwitchSize, {-40.0f, 0.0f}});
    // The off picture stays in place as the touch area, and the on picture lies over it as the
    // checkmark that the toggle shows or hides.
    Image& off = AddPicture(control, "switch_off", Color::White());
    off.raycastTarget = true;
    Object& onFace = Stretched(engine, "On", control);
    Image& on = AddPicture(onFace, "switch_on", Color::White());
    auto& toggle = control.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&off);
    toggle.SetCheckmark(&on);
    // Added last, so the toggle is already on the same object when the view arrives.
    control.AddComponent<View>();
}

void BuildSettings(PanelContext& panel)
{
    SwitchRow<View_AudioMuteToggle>(panel.engine, panel.body, 0, "Sound", "Effects and music");
    SwitchRow<View_VibrationToggle>(panel.engine, panel.body, 1, "Vibration", "A buzz when you level up");
    SwitchRow<View_GLP_WelcomeBackToggle>(panel.engine, panel.body, 2, "Away earnings",
                                          "Idle selfies pay when you come back");
}

}  // namespace

PanelSpec SettingsPanel() { return {"Settings", "icon_settings", &BuildSettings}; }

void BuildSecretCodeCorner(Engine& engine, Object& column)
{
    Object& corner = Element(engine, "Secret Code Corner", column, {{0.0f, 1.0f}, {0.0f, 1.0f}, {120.0f, 120.0f}, {}});
    // Invisible through its alpha of 0, yet still a touch target, which the button needs to be
    // pressed.
    Image& hidden = AddPicture(corner, "white", Color{1.0f, 1.0f, 1.0f, 0.0f});
    hidden.raycastTarget = true;
    auto& button = corner.AddComponent<Button>();
    ColorBlock invisible;
    // Giving the other states the normal colour keeps a press or a hover from showing where the
    // corner is.
    invisible.highlighted = invisible.pressed = invisible.disabled = invisible.normal;
    button.SetColors(invisible);
    corner.AddComponent<View_SecretCodeButton>();
}

}  // namespace Zorvikon::Glowpost
