// Transform recording and playback: a sample at the start and after every physics step,
// the hierarchy matched by index, appending, erasing, and playing back step by step with
// stop, resume and the refusals.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "agents/behaviour_transform_playback.h"
#include "agents/behaviour_transform_recorder.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

using namespace GhostRecorder;

// Serves both as the physics step and as the frame length, so that a frame carries about one step.
// Where the exact number matters, the tests read it from Mover instead of trusting the frame
// count.
constexpr float kStep = 0.02f;

// Moves one unit along x at every physics step, and counts the steps.
class Mover : public Component {
public:
    int steps = 0;

protected:
    void OnFixedStep() override
    {
        ++steps;
        transform().SetPosition(transform().Position() + glm::vec3(1, 0, 0));
    }
};

class TransformRecordingTest : public EngineTest {
protected:
    TransformRecordingTest()
    {
        engine().time().SetFixedDeltaTime(kStep);
        mover = &runner.AddComponent<Mover>();
        recorder = &engine().CreateObject("Recorder").AddComponent<Behaviour_TransformRecorder>();
        recorder->_transformData = record;
        recorder->_targetTransform = runner;
    }

    void Steps(int count) { Frames(count, kStep); }

    // These initialisers run before the constructor's body, which relies on the runner and the
    // record already being there.
    Object& runner = engine().CreateObject("Runner");
    Mover* mover = nullptr;
    std::shared_ptr<Data_TransformRecord> record = std::make_shared<Data_TransformRecord>();
    Behaviour_TransformRecorder* recorder = nullptr;
};

TEST_F(TransformRecordingTest, OneSampleAtTheStartAndOneAfterEachPhysicsStep)
{
    Steps(1);
    // A scale other than the usual 1 shows that the samples really carry the runner's scale.
    runner.transform().SetLocalScale({2, 2, 2});
    recorder->StartRecording();
    ASSERT_EQ(record->transforms.size(), 1u);
    EXPECT_EQ(record->transforms[0].position.size(), 1u) << "the first sample at once";
    const int before = mover->steps;
    Steps(99);
    // The runner moves one unit per step, so sample i must lie at x = before + i. If one step ran
    // before the start and 99 after it, there are 100 samples, from x = 1 to x = 100.
    const auto steps = static_cast<std::size_t>(mover->steps - before);
    // This reference is used again after the second recording, which appends to the same entry. It
    // holds only while no entry is added to or erased from the list of transforms.
    const TransformData& data = record->transforms[0];
    ASSERT_EQ(data.position.size(), steps + 1);
    EXPECT_EQ(data.rotation.size(), steps + 1);
    EXPECT_EQ(data.scale.size(), steps + 1);
    for (std::size_t i = 0; i < data.position.size(); ++i)
        EXPECT_FLOAT_EQ(data.position[i].x, static_cast<float>(before) + static_cast<float>(i)) << "sample " << i;
    EXPECT_EQ(data.scale.back(), glm::vec3(2, 2, 2));

    // Only the flags that are set are sampled.
    recorder->StopRecording();
    // A stop takes effect at the next step; without this one the start below would be refused as
    // already recording.
    Steps(1);
    recorder->_recordRotation = false;
    recorder->_recordScale = false;
    recorder->StartRecording();
    Steps(5);
    EXPECT_GT(data.position.size(), data.rotation.size());
    EXPECT_EQ(data.rotation.size(), data.scale.size());
}

TEST_F(TransformRecordingTest, StopStartAndEraseKeepOneRoutineAndAppend)
{
    recorder->StartRecording();
    recorder->StartRecording();
    EXPECT_EQ(log.Count(LogLevel::Error, "Already Recording"), 1u);
    Steps(3);
    const std::size_t recorded = record->transforms[0].position.size();

    // The stop takes effect at the next step, so starting again at once is refused.
    recorder->StopRecording();
    recorder->StartRecording();
    EXPECT_EQ(log.Count(LogLevel::Error, "Already Recording"), 2u);
    Steps(2);
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_EQ(record->transforms[0].position.size(), recorded) << "no sample after the stop";

    // Starting samples at once and the two steps add one each, which makes the three extra
    // samples.
    recorder->StartRecording();
    Steps(2);
    EXPECT_EQ(record->transforms[0].position.size(), recorded + 3) << "appended to the same lists";

    // Unlike a stop, erasing ends the recording at once, with no step in between. The steps that
    // follow make sure no leftover routine fills the record again.
    recorder->EraseAllData();
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_TRUE(record->transforms.empty());
    Steps(2);
    EXPECT_TRUE(record->transforms.empty());
}

TEST_F(TransformRecordingTest, AHierarchyGetsAnEntryPerActiveTransformDepthFirst)
{
    Object& arm = engine().CreateObject("Arm", &runner);
    Object& hand = engine().CreateObject("Hand", &arm);
    Object& leg = engine().CreateObject("Leg", &runner);
    Object& tail = engine().CreateObject("Tail", &runner);
    tail.SetActive(false);
    hand.transform().SetLocalPosition({0, 5, 0});
    leg.transform().SetLocalPosition({0, -7, 0});
    recorder->_getAllChildren = true;
    recorder->StartRecording();
    Steps(2);
    ASSERT_EQ(record->transforms.size(), 4u);  // runner, arm, hand, leg
    EXPECT_FLOAT_EQ(record->transforms[2].position[0].y, 5.0f);
    EXPECT_FLOAT_EQ(record->transforms[3].position[0].y, -7.0f);

    recorder->StopRecording();
    Steps(1);
    const std::size_t length = record->transforms[0].position.size();
    // The tail is the last child, so it takes the new index 4 and the others keep theirs. Entries
    // are matched by index alone, so switching on a transform earlier in the order would move
    // those after it onto each other's entries.
    tail.SetActive(true);
    recorder->StartRecording();
    Steps(1);
    ASSERT_EQ(record->transforms.size(), 5u);
    EXPECT_EQ(record->transforms[4].position.size(), 2u);
    EXPECT_EQ(record->transforms[0].position.size(), length + 2);

    // A destroyed member's entry stops growing; the others go on.
    engine().Destroy(hand);
    // The runner had length + 2 samples after the second start and one step, and gains two more
    // here. The hand's entry keeps its place at index 2, so the leg and the tail do not slide into
    // it.
    Steps(2);
    EXPECT_EQ(record->transforms[2].position.size(), length + 2);
    EXPECT_EQ(record->transforms[0].position.size(), length + 4);
}

TEST_F(TransformRecordingTest, WithoutATargetOrARecordNothingIsRecorded)
{
    recorder->_targetTransform.Reset();
    recorder->StartRecording();
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_EQ(log.Count(LogLevel::Error, "The transform recorder \"Recorder\" has no target; nothing is recorded."), 1u);
}

class TransformPlaybackTest : public TransformRecordingTest {
protected:
    // Runs after the base constructor, so the recorder is ready. The sample at the start and nine
    // steps give ten samples, and the extra step lets the stop take effect before the record is
    // copied and played.
    TransformPlaybackTest()
    {
        recorder->StartRecording();
        Steps(9);
        recorder->StopRecording();
        Steps(1);
        samples = record->transforms[0].position;
        playback = &ghost.AddComponent<Behaviour_TransformPlayback>();
        playback->_transformData = record;
        playback->_targetTransform = ghost;
    }

    Object& ghost = engine().CreateObject("Ghost");
    Behaviour_TransformPlayback* playback = nullptr;
    std::vector<glm::vec3> samples;
};

TEST_F(TransformPlaybackTest, PlaysOneSamplePerStepAndEndsOnTheLast)
{
    ASSERT_EQ(samples.size(), 10u);
    playback->StartPlayback();
    EXPECT_TRUE(playback->IsPlaying());
    int steps = 0;
    while (playback->IsPlaying() && steps < 50) {
        // Read before the step, this is the sample the step is about to play, while the ghost only
        // arrives at the one before it. The first pass reads 1 and ends on samples[0], the ninth
        // reads 9 and ends on samples[8]; one more step after the loop brings the ghost to
        // samples[9].
        const int played = playback->CurrentFrame();
        Steps(1);
        ++steps;
        // A step plays the next sample; its frame's tweens reach the one played the step
        // before.
        ExpectNear(ghost.transform().Position(), samples[static_cast<std::size_t>(played - 1)]);
    }
    EXPECT_EQ(steps, 9) << "samples 1 to 9 after the first";
    Steps(1);
    ExpectNear(ghost.transform().Position(), samples.back());
}

TEST_F(TransformPlaybackTest, AStoppedPlaybackResumesWhereItLeftOff)
{
    playback->StartPlayback();
    Steps(4);
    playback->StopPlayback();
    Steps(1);
    EXPECT_FALSE(playback->IsPlaying());
    const int stoppedAt = playback->CurrentFrame();
    // Idle steps let the last tween finish and show that nothing plays on after the stop.
    Steps(3);
    const glm::vec3 held = ghost.transform().Position();
    ExpectNear(held, samples[static_cast<std::size_t>(stoppedAt - 1)]);

    playback->ResumePlayback();
    // Resuming plays a sample at once. If it stopped at 5, the ghost was held on samples[4];
    // resuming plays sample 5 and moves the counter to 6, and the next step brings the ghost to
    // samples[5].
    EXPECT_EQ(playback->CurrentFrame(), stoppedAt + 1) << "its first step played the sample it stopped at";
    Steps(1);
    ExpectNear(ghost.transform().Position(), samples[static_cast<std::size_t>(stoppedAt)]);
}

TEST_F(TransformPlaybackTest, RefusesWhatCannotBePlayed)
{
    playback->StopPlayback();
    EXPECT_EQ(log.Count(LogLevel::Error, "No Playback Playing"), 1u);

    playback->StartPlaybackFromFrame(-1);
    EXPECT_FALSE(playback->IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "The playback \"Ghost\" was asked to start at frame -1, before the first sample; nothing is played."),
              1u);

    playback->StartPlayback();
    playback->StartPlayback();
    EXPECT_EQ(log.Count(LogLevel::Error, "Playback Already Playing"), 1u);
    // The playback has to be really over, which takes a step, or the starts below would be refused
    // as already playing and would test nothing.
    playback->StopPlayback();
    Steps(1);

    // Past the end, or with every flag off, there is nothing to play: it ends at once.
    playback->StartPlaybackFromFrame(50);
    EXPECT_FALSE(playback->IsPlaying());
    playback->_playPosition = playback->_playRotation = playback->_playScale = false;
    playback->StartPlayback();
    EXPECT_FALSE(playback->IsPlaying());
}

}  // namespace
}  // namespace Zorvikon::Testing
