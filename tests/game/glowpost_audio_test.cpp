// The game's sounds go through the audio manager, so the sound switch silences them and the
// music; the level-up is felt too, and a purchase heard without the replayed one.
#include "game/glowpost_audio.h"

#include <string>
#include <vector>

#include "settings/zorvik_settings.h"
#include "tests/game/game_fixture_with_devices.h"

namespace Zorvikon::Testing {
namespace {

using GlowpostAudioTest = GameWithDevicesTest;

TEST_F(GlowpostAudioTest, TheThemeLoopsFromTheFirstFrameAndSelfiesAndLevelUpsAreHeard)
{
    Start();
    Frames(1);
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].clip, "theme");
    EXPECT_TRUE(audio->played[0].loop);
    EXPECT_LT(audio->played[0].volume, 1.0f);  // under the effects

    scene.assets.selfieFinished->Raise(1.0f);
    scene.assets.selfieFinished->Raise(1.0f);  // a quick second one is heard over the first
    scene.assets.conversionRequest->Raise();
    scene.assets.upgradeIndex->Raise(1);
    EXPECT_EQ(audio->Clips(), (std::vector<std::string>{"theme", "selfie", "selfie", "level_up", "purchase"}));
    EXPECT_EQ(haptics->presets, (std::vector<RecordingHapticDevice::Request>{{HapticPreset::Success, true, false}}));
}

TEST_F(GlowpostAudioTest, StoredSilenceMutesTheGameBeforeItsFirstSound)
{
    auto store = SettingsStore::InMemory();
    store->SetInt(ZorvikSettings::SOUND_KEY, 0);
    store->SetInt(ZorvikSettings::VIBRATION_KEY, 0);
    Start(std::move(store));
    Frames(1);
    scene.assets.conversionRequest->Raise();
    ASSERT_FALSE(audio->events.empty());
    EXPECT_EQ(audio->events.front(), "mute");
    EXPECT_EQ(AudioOutput::Of(engine()).ListenerVolume(), 0.0f);
    EXPECT_TRUE(haptics->presets.empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
