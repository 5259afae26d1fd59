// Sound effects by name and by position: which source plays them, the one-shot rule, and
// the exact lines for what is missing.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "settings/manager_audio.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Checks which source an effect plays on, when a request is dropped and what is logged when
// something is missing. A request names a clip by text or by index, then says whether to use the
// manager's global source and whether it may overlap a playing sound, with an optional local
// source last. The fixture puts a source on the manager's object and another on a separate
// speaker, and its third entry has a name but no clip.
class ManagerAudioTest : public SettingsTest {
protected:
    ManagerAudioTest()
    {
        Object& object = engine().CreateObject("Audio Manager");
        global = &object.AddComponent<AudioSource>();
        manager = &object.AddComponent<Manager_Audio>();
        manager->audios = {{"tap", Clip("tap")}, {"chime", Clip("chime")}, {"silent", nullptr}};
        local = &engine().CreateObject("Speaker").AddComponent<AudioSource>();
    }

    Manager_Audio* manager = nullptr;
    AudioSource* global = nullptr;
    AudioSource* local = nullptr;
};

// A newer manager takes over the instance, where the haptic manager keeps the first. The later one
// has no source on its object, so its global source is null and is not borrowed from the earlier
// manager.
TEST_F(ManagerAudioTest, TheLastManagerMadeIsTheInstanceAndItsOwnSourceIsGlobal)
{
    EXPECT_EQ(Manager_Audio::instance.Get(engine()), manager);
    EXPECT_EQ(manager->globalFx(), global);
    auto& later = engine().CreateObject("Later").AddComponent<Manager_Audio>();
    EXPECT_EQ(Manager_Audio::instance.Get(engine()), &later);
    EXPECT_EQ(later.globalFx(), nullptr);
}

TEST_F(ManagerAudioTest, WithoutSimultaneousASecondEffectOnAPlayingSourceIsDropped)
{
    manager->PlaySFX("tap", true, false);
    // "tap" still occupies the source and overlap is not allowed, so the request is dropped, not
    // queued: "chime" is missing from the list until it is asked for again.
    manager->PlaySFX("chime", true, false);
    EXPECT_EQ(audio->Clips(), (std::vector<std::string>{"tap"}));
    manager->PlaySFX("chime", true, true);
    EXPECT_EQ(audio->Clips(), (std::vector<std::string>{"tap", "chime"}));
    Frames(1, 0.5f);  // the tap has ended
    // Index 0 is "tap"; the source is free again, so it plays without the overlap flag.
    manager->PlaySFX(0, true, false);
    EXPECT_EQ(audio->Clips(), (std::vector<std::string>{"tap", "chime", "tap"}));
}

TEST_F(ManagerAudioTest, LocalRequestsPlayOnTheirSourceAndByNameFallBackToTheGlobalOne)
{
    manager->PlaySFX("tap", false, false, local);
    EXPECT_TRUE(local->IsPlaying());
    EXPECT_FALSE(global->IsPlaying());
    manager->PlaySFX("chime", false, false);  // no local source: the global one
    EXPECT_TRUE(global->IsPlaying());
    // Index 1 is "chime". Overlap is allowed here because the speaker is still busy with "tap"
    // from the first request.
    manager->PlaySFX(1, false, true, local);
    EXPECT_EQ(audio->Clips(), (std::vector<std::string>{"tap", "chime", "chime"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ManagerAudioTest, WhatIsMissingIsReportedLetterForLetter)
{
    struct Case {
        std::function<void()> request;
        LogLevel level;
        std::string line;
    };
    // Index 2 exists but holds no clip, and is reported just like index 3, past the end, and -1,
    // before the start. The last case asks by index for local play with no source: unlike a
    // request by name, it does not fall back to the global one.
    const Case cases[] = {
        {[&] { manager->PlaySFX("boom", true, true); }, LogLevel::Error, "AudioClip boom não foi encontrado!"},
        {[&] { manager->PlaySFX("boom", false, true, local); }, LogLevel::Error, "AudioClip boomnão foi encontrado!"},
        {[&] { manager->PlaySFX(2, true, true); }, LogLevel::Info, "Cannot find AudioClip of id 2 at Audio Manager"},
        {[&] { manager->PlaySFX(3, true, true); }, LogLevel::Info, "Cannot find AudioClip of id 3 at Audio Manager"},
        {[&] { manager->PlaySFX(-1, false, true, local); }, LogLevel::Info,
         "Cannot find AudioClip of id -1 at Audio Manager"},
        {[&] { manager->PlaySFX(0, false, true); }, LogLevel::Error, "Local Audio Source não especificado/encontrado."},
    };
    for (const Case& test : cases) {
        // Cleared for each case, so the single line expected below can only come from the request
        // just made.
        log.Clear();
        test.request();
        ASSERT_EQ(log.Lines().size(), 1u) << test.line;
        EXPECT_EQ(log.Lines()[0].level, test.level) << test.line;
        EXPECT_EQ(log.Lines()[0].text, test.line);
    }
    EXPECT_TRUE(audio->played.empty());
}

TEST_F(ManagerAudioTest, AManagerWithoutASourceOfItsOwnPlaysGlobalRequestsNowhere)
{
    // Silences the first manager's source, so nothing recorded could have come from there.
    global->object().SetActive(false);
    auto& bare = engine().CreateObject("Bare").AddComponent<Manager_Audio>();
    bare.audios = manager->audios;
    bare.PlaySFX("tap", true, true);
    bare.PlaySFX(0, true, true);
    EXPECT_TRUE(audio->played.empty());
    // Without a local source this falls back to the global one, which is missing as well, and only
    // then is the error logged.
    bare.PlaySFX("tap", false, true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Local Audio Source não especificado/encontrado."));
}

}  // namespace
}  // namespace Zorvikon::Testing
