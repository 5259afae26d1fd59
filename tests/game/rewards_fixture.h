// Launches of the game scene with its screen and rewards (or other parts) over one device's settings, with
// the wall clock in the test's hand and presses of the buttons a player sees.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/input/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "game/glowpost_rewards.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "game/panel_host.h"
#include "tests/support/device_settings.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {

class GlowpostRewardsTest : public Testing::EngineTest {
protected:
    // A new engine over the device's settings, the game scene loaded and its first frame run.
    void Launch()
    {
        Launch([this](Engine& built) { rewards = BuildGlowpostRewards(built, scene, screen); });
    }
    // The same with other parts than the rewards over the scene and its screen.
    void Launch(const std::function<void(Engine&)>& buildParts)
    {
        // The running game goes first, so its last writes are on the device when it opens again.
        Restart();
        Restart(device.Open());
        Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
        engine().scenes().Register("Glowpost", [this, buildParts](Engine& built) {
            scene = BuildGlowpostScene(built);
            screen = BuildGlowpostScreen(built, scene);
            buildParts(built);
        });
        engine().scenes().LoadScene("Glowpost");
        Frames(1);
    }

    // A finger pressed and lifted over the button's middle, and the frame that reads it.
    void Press(const Button* button)
    {
        if (!button) throw std::runtime_error("the button is gone");
        const glm::vec2 middle = button->GetComponent<RectTransform>()->ScreenRect().Center();
        TouchInput::Of(engine()).InjectDown(0, middle);
        TouchInput::Of(engine()).InjectUp(0, middle);
        Frames(1);
    }
    void Press(const Handle<Button>& button) { Press(button.Get()); }

    Behaviour_GLP_PanelHost& host() { return Live(screen.panels); }
    std::string ShownPopup() { return host().ShownPopupTitle(); }
    // A part of the popup on screen, by name.
    Object& PopupPart(std::string_view name)
    {
        Object* popup = host()._layer->FindChild(ShownPopup());
        Object* part = popup ? popup->FindChild(name) : nullptr;
        if (!part) throw std::runtime_error("the popup on screen has no " + std::string(name));
        return *part;
    }
    // The popup's own button (its OK, Close or No thanks).
    void PressPopupButton() { Press(PopupPart("Button").GetComponent<Button>()); }

    // The device's wall clock shows this local time.
    void SetLocalTime(int day, int hour, int minute = 0, int second = 0)
    {
        const DateTime local = *DateTime::FromCivil(2027, 3, day, hour, minute, second);
        clock->Set(DateTime{local.ticks - clock->UtcOffsetTicks()});
    }

    template <class T>
    static T& Live(const Handle<T>& handle)
    {
        T* entity = handle.Get();
        if (!entity) throw std::runtime_error("a part of the rewards is missing");
        return *entity;
    }

    Testing::DeviceSettings device;
    GlowpostScene scene;
    GlowpostScreen screen;
    GlowpostRewards rewards;
};

}  // namespace Zorvikon::Glowpost
