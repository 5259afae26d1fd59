// Background music by name: a new one replaces the playing one, the same one is left alone.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "settings/manager_music.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Checks how the music manager switches tracks on the source that shares its object. A request
// looks the name up, compares the clip with the one already set, and only for a different clip
// stops the old voice and starts the new one with the given loop flag. The recording device keeps
// what was played, so the tests can tell a restart from a request that was ignored.
class ManagerMusicTest : public SettingsTest {
protected:
    ManagerMusicTest()
    {
        Object& object = engine().CreateObject("Music");
        source = &object.AddComponent<AudioSource>();
        music = &object.AddComponent<Manager_Music>();
        music->musics = {{"theme", Clip("theme", 20.0)}, {"boss", Clip("boss", 30.0)}};
    }

    Manager_Music* music = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(ManagerMusicTest, ANewMusicReplacesThePlayingOneWithItsLoopFlag)
{
    EXPECT_EQ(Manager_Music::instance.Get(engine()), music);
    music->ChangeMusic("theme", true);
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_TRUE(audio->played[0].loop);
    music->ChangeMusic("boss", false);
    ASSERT_EQ(audio->played.size(), 2u);
    EXPECT_EQ(audio->played[1].clip, "boss");
    EXPECT_FALSE(audio->played[1].loop);
    // The first voice must be stopped explicitly, otherwise both tracks would sound together.
    EXPECT_TRUE(audio->WasStopped(audio->played[0].voice));
}

TEST_F(ManagerMusicTest, TheMusicAlreadySetIsNotRestartedEvenWhenStopped)
{
    music->ChangeMusic("theme", true);
    source->Stop();
    // The clip set on the source decides, not whether it is playing, so a stopped track stays
    // silent. The new loop flag is ignored too: it remains true from the first call.
    music->ChangeMusic("theme", false);
    EXPECT_EQ(audio->played.size(), 1u);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->loop);
}

TEST_F(ManagerMusicTest, AnUnknownNameIsAnErrorAndChangesNothing)
{
    music->ChangeMusic("theme", true);
    // Names are compared with case, so "Theme" does not find "theme". The lookup fails before the
    // source is touched, and the playing track goes on.
    music->ChangeMusic("Theme", true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot find music with name Theme"));
    EXPECT_EQ(audio->played.size(), 1u);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace Zorvikon::Testing
