// Toggles of the switches: they show the switch, flip it on a change, and two toggles of one
// switch agree with it.
#include "engine/ui/toggle.h"
#include "settings/view_setting_toggle.h"
#include "settings/zorvik_settings.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

class SettingToggleTest : public SettingsTest {
protected:
    template <class View>
    Toggle& AddToggle(const char* name)
    {
        Object& object = engine().CreateObject(name);
        Toggle& toggle = object.AddComponent<Toggle>();
        object.AddComponent<View>();
        return toggle;
    }
};

TEST_F(SettingToggleTest, TheToggleShowsTheStoredSwitchWithoutFlippingIt)
{
    auto store = SettingsStore::InMemory();
    store->SetInt(ZorvikSettings::SOUND_KEY, 0);
    RestartWith(std::move(store));
    Toggle* sound = nullptr;
    Toggle* vibration = nullptr;
    StartWith([&](Engine&) {
        sound = &AddToggle<View_AudioMuteToggle>("Sound");
        vibration = &AddToggle<View_VibrationToggle>("Vibration");
        sound->SetIsOnWithoutNotify(true);  // as authored, before the switch is known
    });
    Frames(1);
    EXPECT_FALSE(sound->IsOn());
    EXPECT_TRUE(vibration->IsOn());
    EXPECT_FALSE(ZorvikSettings::soundEnabled());
    EXPECT_EQ(haptics->vibrations, 0);
}

TEST_F(SettingToggleTest, EachClickOfOneToggleFlipsItsSwitch)
{
    Toggle* vibration = nullptr;
    StartWith([&](Engine&) { vibration = &AddToggle<View_VibrationToggle>("Vibration"); });
    Frames(1);
    vibration->SetIsOn(false);
    EXPECT_FALSE(ZorvikSettings::vibrationEnabled());
    vibration->SetIsOn(true);
    EXPECT_TRUE(ZorvikSettings::vibrationEnabled());
    EXPECT_EQ(haptics->vibrations, 1);  // the feedback of switching it on
}

TEST_F(SettingToggleTest, TwoTogglesOfOneSwitchNeverContradictIt)
{
    Toggle* menu = nullptr;
    Toggle* pause = nullptr;
    StartWith([&](Engine&) {
        menu = &AddToggle<View_AudioMuteToggle>("Menu Sound");
        pause = &AddToggle<View_AudioMuteToggle>("Pause Sound");
    });
    Frames(1);
    menu->SetIsOn(false);   // sound off
    pause->SetIsOn(false);  // shows off too: already so, nothing to flip
    EXPECT_FALSE(ZorvikSettings::soundEnabled());
    EXPECT_EQ(AudioOutput::Of(engine()).ListenerVolume(), 0.0f);
    pause->SetIsOn(true);
    EXPECT_TRUE(ZorvikSettings::soundEnabled());
    EXPECT_FALSE(menu->IsOn());  // stale until shown again
    menu->object().SetActive(false);
    menu->object().SetActive(true);
    EXPECT_TRUE(menu->IsOn());
    EXPECT_TRUE(ZorvikSettings::soundEnabled());
}

}  // namespace
}  // namespace Zorvikon::Testing
