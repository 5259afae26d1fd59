// Recording the first finger and replaying it through the touch facility: a recorded tap
// taps again, an object hides while a finger is down, and a replay cut short lifts its
// finger.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "agents/finger_recording.h"
#include "engine/input/touch_input.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using namespace GhostFingerRecorder;

class FingerRecordingTest : public EngineTest {
protected:
    FingerRecordingTest()
    {
        taps = TouchInput::Of(engine()).OnFingerTap().Subscribe([this](const Finger&) { tapFrames.push_back(frame); });
    }

    void Frame()
    {
        Frames(1);
        ++frame;
    }
    bool AnyFingerPressed()
    {
        for (const Finger& finger : TouchInput::Of(engine()).Fingers())
            if (finger.Set) return true;
        return false;
    }

    std::shared_ptr<Data_FingerRecord> record = std::make_shared<Data_FingerRecord>();
    std::vector<int> tapFrames;
    int frame = 0;
    ScopedConnection taps;
};

TEST_F(FingerRecordingTest, ARecordedTapTapsAgainWhenReplayed)
{
    auto& recorder = engine().CreateObject("Recorder").AddComponent<Behaviour_RecordFinger>();
    recorder._recordFromStart = true;
    recorder._fingers = record;
    Object& marker = engine().CreateObject("Marker");
    engine().CreateObject("Check").AddComponent<Behaviour_GhostFingerEventTest>()._test = marker;

    Frame();
    TouchInput::Of(engine()).InjectDown(0, {40, 40});
    Frame();
    EXPECT_FALSE(marker.ActiveSelf()) << "hidden while a finger is down";
    Frame();
    TouchInput::Of(engine()).InjectUp(0, {40, 40});
    Frame();
    EXPECT_TRUE(marker.ActiveSelf());
    Frame();
    recorder._recordFromStart = false;
    ASSERT_EQ(record->recordedFingers().size(), 5u);
    EXPECT_LT(record->recordedFingers().front().Age, 0.0f) << "no finger in the first frame";
    ASSERT_EQ(tapFrames, std::vector<int>{3});  // raised in the fourth frame

    // The replay takes its copy on its first frame: clearing the record later changes nothing.
    auto& replayer = engine().CreateObject("Replayer").AddComponent<Behaviour_ReplayFinger>();
    replayer._replayFromStart = true;
    replayer._fingers = record;
    tapFrames.clear();
    Frame();
    const int started = frame;
    record->ClearFinger();
    bool hidden = false;
    for (int i = 0; i < 8; ++i) {
        Frame();
        hidden |= !marker.ActiveSelf();
    }
    // Its first frame (counted as started - 1) feeds sample 0; sample 3, the recorded up,
    // is fed three frames on and seen one frame after that.
    EXPECT_EQ(tapFrames, std::vector<int>{started + 3});
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_FALSE(replayer.IsReplaying());
    EXPECT_EQ(replayer.frameCounter(), 5);
}

TEST_F(FingerRecordingTest, AReplayCutShortLiftsItsFinger)
{
    for (int i = 0; i < 30; ++i) {
        Finger held;
        held.Set = true;
        held.Down = i == 0;
        held.ScreenPosition = {20.0f, 20.0f + static_cast<float>(i)};
        record->AddFinger(held);
    }
    auto& replayer = engine().CreateObject("Replayer").AddComponent<Behaviour_ReplayFinger>();
    replayer._replayFromStart = true;
    replayer._fingers = record;
    Frames(4);
    EXPECT_TRUE(AnyFingerPressed());
    replayer.SetEnabled(false);
    Frames(2);
    EXPECT_FALSE(AnyFingerPressed());

    replayer.SetEnabled(true);
    replayer.Replay();
    Frames(4);
    EXPECT_TRUE(AnyFingerPressed());
    replayer._replayFromStart = false;
    Frames(3);
    EXPECT_FALSE(AnyFingerPressed());
}

}  // namespace
}  // namespace Zorvikon::Testing
