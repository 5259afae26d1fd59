// The Settings panel: its switches show the player's settings and change them for good;
// the hidden corner opens the code screen.
#include "game/settings_panel.h"

#include "engine/input/key_input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/panel_host.h"
#include "game/welcome_back.h"
#include "settings/zorvik_secret_code.h"
#include "settings/zorvik_settings.h"
#include "tests/game/game_fixture_with_devices.h"
#include "tests/game/test_support.h"

namespace Zorvikon::Testing {
namespace {

// Runs the full game with test devices and clicks its switches, then checks each change in three
// places: the switch itself, the live sound or vibration service, and the settings store. The last
// two tests use the hidden corner, which works without the Settings panel being open, and check
// that keys stop making selfies while the code screen is up.
class SettingsPanelTest : public GameWithDevicesTest {
protected:
    // The reference belongs to the panel built at the moment; after closing and reopening, the
    // switch must be looked up again.
    Toggle& Switch(const char* row)
    {
        Object* found = engine().FindObject(row);
        EXPECT_NE(found, nullptr) << row;
        return *found->FindChild("Switch")->GetComponent<Toggle>();
    }
};

TEST_F(SettingsPanelTest, TheSwitchesShowTheSettingsAndClickingThemChangesThemForGood)
{
    auto store = SettingsStore::InMemory();
    // Stored before the game starts, so the switch must show a saved value; sound has none here
    // and shows its default, on.
    store->SetInt(ZorvikSettings::VIBRATION_KEY, 0);
    Start(std::move(store));
    Frames(1);
    ASSERT_TRUE(screen.panels->Open("Settings"));
    Frames(1);
    EXPECT_TRUE(Switch("Sound").IsOn());
    EXPECT_FALSE(Switch("Vibration").IsOn());

    Click(Switch("Sound").object());
    EXPECT_FALSE(Switch("Sound").IsOn());
    EXPECT_EQ(AudioOutput::Of(engine()).ListenerVolume(), 0.0f);
    EXPECT_EQ(engine().settings().GetInt(ZorvikSettings::SOUND_KEY), 0);
    Click(Switch("Vibration").object());
    EXPECT_TRUE(Haptics::Of(engine()).HapticsActive());
    // Turning vibration on gives one vibration.
    EXPECT_EQ(haptics->vibrations, 1);

    EXPECT_TRUE(Switch("Away earnings").IsOn());
    Click(Switch("Away earnings").object());
    // Asks the welcome-back part itself, so the switch and the feature must agree on the setting.
    EXPECT_FALSE(Glowpost::Behaviour_GLP_WelcomeBack::IsEnabled(engine().settings()));

    screen.panels->Close();
    Frames(1);
    ASSERT_TRUE(screen.panels->Open("Settings"));  // built afresh, showing what was chosen
    Frames(1);
    EXPECT_FALSE(Switch("Sound").IsOn());
    EXPECT_TRUE(Switch("Vibration").IsOn());
    EXPECT_FALSE(Switch("Away earnings").IsOn());
}

TEST_F(SettingsPanelTest, TheHiddenCornerOpensTheCodeScreen)
{
    Start();
    Frames(1);
    Object* corner = engine().FindObject("Secret Code Corner");
    ASSERT_NE(corner, nullptr);
    Click(*corner);
    EXPECT_NE(engine().FindObject(ZorvikSecretCode::SCREEN_NAME), nullptr);
}

TEST_F(SettingsPanelTest, KeysTakeNoSelfieWhileTheCodeScreenIsUp)
{
    Start();
    Frames(1);
    Heard<void> taps(*scene.assets.tap);
    Click(*engine().FindObject("Secret Code Corner"));
    Click(engine().FindComponentOfType<InputField>()->object());
    // Pressed and lifted again, so the press after the screen has gone is a new one.
    KeyInput::Of(engine()).InjectDown(Key::Space);
    KeyInput::Of(engine()).InjectUp(Key::Space);
    Frames(1);
    EXPECT_EQ(taps.raises, 0);
    engine().Destroy(*engine().FindObject(ZorvikSecretCode::SCREEN_NAME));
    Frames(1);
    // Only the press is injected, which shows that the tap is raised on the way down.
    KeyInput::Of(engine()).InjectDown(Key::Space);
    Frames(1);
    EXPECT_EQ(taps.raises, 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
