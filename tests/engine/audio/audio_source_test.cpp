// Sources: what plays, for how long it counts as playing, and what stops it; the listener
// volume over the device.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "tests/support/audio_doubles.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Drives an audio source against a recording device, which notes each play, stop and listener
// volume instead of making sound. The constructor installs the device in the engine's output and
// then creates the source, so each test can compare what the source reports with what reached the
// device. Time moves only through Frames, which makes the lengths of the two clips exact: 0.5 and
// 2 seconds.
class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest()
    {
        // The member initialisers have already run here, so the device exists although it is
        // declared further down.
        AudioOutput::Of(engine()).SetDevice(device);
        source = &engine().CreateObject("Speaker").AddComponent<AudioSource>();
    }

    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    std::shared_ptr<AudioClip> beep = std::make_shared<AudioClip>("beep", "beep.wav", 0.5);
    std::shared_ptr<AudioClip> tune = std::make_shared<AudioClip>("tune", "tune.wav", 2.0);
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AOneShotPlaysFromTheRequestUntilItsLengthHasPassed)
{
    // A quarter of a second passes before the request, which shows that the length is counted from
    // the request and not from the start of the engine.
    Frames(1, 0.25f);
    source->PlayOneShot(beep);
    EXPECT_TRUE(source->IsPlaying());  // at once, in the frame it was asked in
    Frames(1, 0.25f);
    EXPECT_TRUE(source->IsPlaying());
    // The second quarter brings the elapsed time to 0.25 + 0.25 = 0.5, exactly the clip's length,
    // and that already counts as finished.
    Frames(1, 0.25f);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(device->played.size(), 1u);
    EXPECT_EQ(device->played[0].clip, "beep");
    EXPECT_FALSE(device->played[0].loop);
}

TEST_F(AudioSourceTest, PlayingCountsInRealTimeWhateverTheTimeScale)
{
    // With a scale of 0 the scaled time stands still, so only real time can bring the beep to its
    // end.
    engine().time().SetTimeScale(0.0f);
    source->PlayOneShot(beep);
    Frames(2, 0.25f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlayAndStopEndsThemAll)
{
    source->clip = tune;
    source->Play();
    source->PlayOneShot(beep);
    source->PlayOneShot(beep);
    // Three plays give three voices: a one-shot does not replace the clip or another one-shot.
    ASSERT_EQ(device->played.size(), 3u);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    for (const auto& play : device->played) EXPECT_TRUE(device->WasStopped(play.voice)) << play.voice;
}

TEST_F(AudioSourceTest, PlayRestartsItsOwnClipAndALoopPlaysUntilStopped)
{
    source->clip = tune;
    source->loop = true;
    source->Play();
    // A second Play stops the first voice and starts a new one, so the clip never overlays itself
    // the way one-shots do.
    source->Play();
    ASSERT_EQ(device->played.size(), 2u);
    EXPECT_TRUE(device->WasStopped(device->played[0].voice));
    EXPECT_FALSE(device->WasStopped(device->played[1].voice));
    EXPECT_TRUE(device->played[1].loop);
    Frames(40, 0.25f);  // ten seconds, five times the clip
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingTheSourceStopsItAndAnInactiveSourcePlaysNothing)
{
    source->clip = tune;
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(device->WasStopped(device->played[0].voice));

    source->PlayOneShot(beep);
    source->Play();
    // The one recorded play is the one from before the source was disabled; both later requests
    // give a warning instead.
    EXPECT_EQ(device->played.size(), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "is not active"), 2u);
}

TEST_F(AudioSourceTest, AMissingClipIsAWarningAndPlaysNothing)
{
    // No clip was assigned to the source, so this request has as little to play as the null one
    // below.
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(device->played.empty());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 2u);
}

TEST_F(AudioSourceTest, VolumesAreKeptBetweenSilenceAndFull)
{
    source->volume = 0.5f;
    source->PlayOneShot(beep, 0.5f);
    source->volume = 3.0f;
    source->PlayOneShot(beep);
    source->volume = NAN;
    source->PlayOneShot(beep);
    ASSERT_EQ(device->played.size(), 3u);
    // The source volume and the one-shot volume multiply, 0.5 * 0.5 = 0.25. A volume of 3 is held
    // to 1, and NaN becomes silence.
    EXPECT_FLOAT_EQ(device->played[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(device->played[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(device->played[2].volume, 0.0f);
}

TEST_F(AudioSourceTest, TheListenerVolumeReachesTheDeviceAndEveryNewDevice)
{
    AudioOutput& output = AudioOutput::Of(engine());
    output.SetListenerVolume(0.0f);
    output.SetListenerVolume(7.0f);
    output.SetListenerVolume(NAN);
    // Full volume is what remains after the three calls, with a single warning among them.
    EXPECT_EQ(output.ListenerVolume(), 1.0f);
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
    output.SetListenerVolume(0.0f);
    auto next = std::make_shared<RecordingAudioDevice>();
    output.SetDevice(next);
    ASSERT_FALSE(next->listenerVolumes.empty());
    // A device installed later is given the current volume at once, with no new call to
    // SetListenerVolume.
    EXPECT_EQ(next->listenerVolumes.back(), 0.0f);
    // device->listenerVolumes[0] is the volume it was installed with.
    EXPECT_EQ(device->listenerVolumes, (std::vector<float>{1.0f, 0.0f, 1.0f, 0.0f}));
}

TEST_F(AudioSourceTest, EachEngineHasItsOwnOutput)
{
    AudioOutput::Of(engine()).SetListenerVolume(0.0f);
    Engine other;
    EXPECT_EQ(AudioOutput::Of(other).ListenerVolume(), 1.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
