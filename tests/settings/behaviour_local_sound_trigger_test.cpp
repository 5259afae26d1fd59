// A scene's own source plays the audio manager's effects; without a manager nothing plays.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "settings/behaviour_local_sound_trigger.h"
#include "settings/manager_audio.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Checks that a trigger looks a clip up by name in the audio manager but plays it on its own
// source. The fixture gives the manager a "door" and a "bell" clip and a source of its own, which
// must stay silent. Trigger() then builds the object under test with "door" as its default sound.
class LocalSoundTriggerTest : public SettingsTest {
protected:
    LocalSoundTriggerTest()
    {
        Object& object = engine().CreateObject("Audio Manager");
        global = &object.AddComponent<AudioSource>();
        manager = &object.AddComponent<Manager_Audio>();
        manager->audios = {{"door", Clip("door")}, {"bell", Clip("bell")}};
    }

    // The object stays inactive while the fields are filled in, so the component wakes only at the
    // last SetActive, with its source, name and flag already set. Waking earlier, it would read
    // the defaults.
    Behaviour_LocalSoundTrigger& Trigger(bool playOnWake)
    {
        Object& object = engine().CreateObject("Door");
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        auto& trigger = object.AddComponent<Behaviour_LocalSoundTrigger>();
        trigger._localAudioSource = source;
        trigger._globalSoundName = "door";
        trigger._playOnWake = playOnWake;
        object.SetActive(true);
        return trigger;
    }

    Manager_Audio* manager = nullptr;
    AudioSource* global = nullptr;
};

TEST_F(LocalSoundTriggerTest, WokenItPlaysItsEffectOnItsOwnSourceNotOverItself)
{
    auto& trigger = Trigger(true);
    EXPECT_TRUE(trigger._localAudioSource->IsPlaying());
    EXPECT_FALSE(global->IsPlaying());
    // No frame has passed, so "door" is still playing and the plain request is dropped; the
    // simultaneous one below plays on top of it.
    trigger.PlayLocalSound("bell");
    EXPECT_EQ(audio->Clips(), (std::vector<std::string>{"door"}));
    trigger.PlayLocalSoundSimultaneous("bell");
    EXPECT_EQ(audio->Clips(), (std::vector<std::string>{"door", "bell"}));
}

TEST_F(LocalSoundTriggerTest, WithoutAnAudioManagerNothingPlaysAndNothingBreaks)
{
    auto& trigger = Trigger(false);
    // The manager is gone only after the next frame. The trigger must then do nothing at all,
    // without even logging an error.
    engine().Destroy(manager->object());
    Frames(1);
    trigger.PlayLocalSound();
    trigger.PlayLocalSoundSimultaneous("bell");
    EXPECT_TRUE(audio->played.empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
