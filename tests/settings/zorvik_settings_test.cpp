// The sound and vibration switches: defaults, stored values, switching and persisting, and
// muting from the first frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "settings/zorvik_settings.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ZorvikSettingsTest = SettingsTest;

// Checks the two switches from the stored integers through to the audio volume and the haptics.
// Most of the cases load an empty scene and run one frame, because the stored values are applied
// by the start hooks in that frame. This helper builds a store with both keys set, for tests that
// begin from saved values instead of a fresh install.
std::unique_ptr<SettingsStore> Stored(int sound, int vibration)
{
    auto store = SettingsStore::InMemory();
    store->SetInt(ZorvikSettings::SOUND_KEY, sound);
    store->SetInt(ZorvikSettings::VIBRATION_KEY, vibration);
    return store;
}

TEST_F(ZorvikSettingsTest, AFreshInstallHasSoundAndVibrationOnAndStoresNothing)
{
    StartWith([](Engine&) {});
    Frames(1);
    EXPECT_TRUE(ZorvikSettings::soundEnabled());
    EXPECT_TRUE(ZorvikSettings::vibrationEnabled());
    EXPECT_EQ(AudioOutput::Of(engine()).ListenerVolume(), 1.0f);
    EXPECT_TRUE(Haptics::Of(engine()).HapticsActive());
    // The defaults are only read: the keys stay absent until something is switched.
    EXPECT_FALSE(engine().settings().HasKey(ZorvikSettings::SOUND_KEY));
    EXPECT_FALSE(engine().settings().HasKey(ZorvikSettings::VIBRATION_KEY));
}

TEST_F(ZorvikSettingsTest, AStoredSwitchIsOnOnlyWhenItIsOne)
{
    struct Case {
        int stored;
        bool on;
    };
    // Only exactly 1 means on. The values 2 and -1 catch a test for "not zero", which would turn
    // them on.
    for (const Case& test : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        // Each value needs a run of its own, since the store is read at the start.
        RestartWith(Stored(test.stored, test.stored));
        StartWith([](Engine&) {});
        Frames(1);
        EXPECT_EQ(ZorvikSettings::soundEnabled(), test.on) << test.stored;
        EXPECT_EQ(ZorvikSettings::vibrationEnabled(), test.on) << test.stored;
        EXPECT_EQ(AudioOutput::Of(engine()).ListenerVolume(), test.on ? 1.0f : 0.0f) << test.stored;
        EXPECT_EQ(Haptics::Of(engine()).HapticsActive(), test.on) << test.stored;
    }
}

TEST_F(ZorvikSettingsTest, StoredSilenceMutesMusicStartedOnTheFirstFrame)
{
    // Plays from its first-frame callback, to compete with the muting that happens in the same
    // frame.
    class Jukebox : public Component {
    public:
        std::shared_ptr<AudioClip> tune;

    protected:
        void OnFirstFrame() override
        {
            auto* source = GetComponent<AudioSource>();
            source->clip = tune;
            source->loop = true;
            source->Play();
        }
    };
    RestartWith(Stored(0, 1));
    StartWith([this](Engine& game) {
        Object& speaker = game.CreateObject("Speaker");
        speaker.AddComponent<AudioSource>();
        speaker.AddComponent<Jukebox>().tune = Clip("tune");
    });
    Frames(1);
    // The order is the point: the volume drops before the first sound starts, so nothing is heard.
    // The fixture has already cleared the event caused by installing the device.
    EXPECT_EQ(audio->events, (std::vector<std::string>{"mute", "play tune"}));
}

TEST_F(ZorvikSettingsTest, SwitchingSoundFlipsItSavesBothAndSetsTheVolume)
{
    StartWith([](Engine&) {});
    Frames(1);
    ZorvikSettings::SwitchSound();
    EXPECT_FALSE(ZorvikSettings::soundEnabled());
    EXPECT_EQ(AudioOutput::Of(engine()).ListenerVolume(), 0.0f);
    EXPECT_EQ(engine().settings().GetInt(ZorvikSettings::SOUND_KEY), 0);
    // Vibration was not touched and had no key before; switching one saves both.
    EXPECT_EQ(engine().settings().GetInt(ZorvikSettings::VIBRATION_KEY), 1);
    ZorvikSettings::SwitchSound();
    EXPECT_EQ(AudioOutput::Of(engine()).ListenerVolume(), 1.0f);
    EXPECT_EQ(engine().settings().GetInt(ZorvikSettings::SOUND_KEY), 1);
    // Switching sound gives no haptic feedback, in either direction.
    EXPECT_TRUE(haptics->presets.empty());
    EXPECT_EQ(haptics->vibrations, 0);
}

TEST_F(ZorvikSettingsTest, SwitchingVibrationOnVibratesOnceAndOffNever)
{
    StartWith([](Engine&) {});
    Frames(1);
    ZorvikSettings::SwitchVibration();
    EXPECT_FALSE(ZorvikSettings::vibrationEnabled());
    EXPECT_FALSE(Haptics::Of(engine()).HapticsActive());
    // No feedback on the way off; the single vibration counted below comes from switching back on.
    EXPECT_EQ(haptics->vibrations, 0);
    EXPECT_EQ(engine().settings().GetInt(ZorvikSettings::VIBRATION_KEY), 0);
    // The untouched sound switch is saved along with it.
    EXPECT_EQ(engine().settings().GetInt(ZorvikSettings::SOUND_KEY), 1);
    ZorvikSettings::SwitchVibration();
    EXPECT_TRUE(Haptics::Of(engine()).HapticsActive());
    EXPECT_EQ(haptics->vibrations, 1);
    EXPECT_EQ(engine().settings().GetInt(ZorvikSettings::VIBRATION_KEY), 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
