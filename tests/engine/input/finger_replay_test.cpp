// Replaying recorded fingers through the touch facility: a recorded tap and swipe come
// back as a tap and a swipe one frame later, and no replay leaves a finger pressed.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/finger_replay.h"
#include "engine/input/touch_input.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// What the facility raised, frame by frame, with indexes as the recording had them.
class Heard : public Component {
public:
    std::vector<std::string> events;
    int frame = 0;

protected:
    void OnEnabled() override
    {
        TouchInput& touch = TouchInput::Of(engine());
        KeepUntilDisabled(touch.OnFingerDown().Subscribe(Note("down")));
        KeepUntilDisabled(touch.OnFingerUp().Subscribe(Note("up")));
        KeepUntilDisabled(touch.OnFingerTap().Subscribe(Note("tap")));
        KeepUntilDisabled(touch.OnFingerSwipe().Subscribe(Note("swipe")));
    }
    void OnFrame() override { ++frame; }

private:
    TouchInput::FingerEventList::Callback Note(std::string what)
    {
        return Delegate<void(const Finger&)>::Owned(*this, [this, what](const Finger& finger) {
            const int index = FingerReplay::IsReplayed(finger) ? finger.Index - FingerReplay::kIndexBase : finger.Index;
            events.push_back(std::to_string(frame) + " " + what + " " + std::to_string(index));
        });
    }
};

class FingerReplayTest : public EngineTest {
protected:
    TouchInput& touch() { return TouchInput::Of(engine()); }

    // One frame, then the first finger the facility holds, as a recorder samples it.
    void RecordFrame()
    {
        Frames(1);
        if (touch().Fingers().empty()) {
            Finger none;
            none.Age = -1.0f;
            samples.push_back(none);
        } else {
            samples.push_back(touch().Fingers().front());
        }
    }

    bool AnyFingerPressed() const
    {
        for (const Finger& finger : TouchInput::Of(engine()).Fingers())
            if (finger.Set) return true;
        return false;
    }

    Heard& heard = engine().CreateObject("Heard").AddComponent<Heard>();
    std::vector<Finger> samples;
};

TEST_F(FingerReplayTest, ARecordedTapAndSwipeComeBackThroughTheFacilityAFrameLater)
{
    RecordFrame();
    touch().InjectDown(0, {100, 100});
    RecordFrame();
    touch().InjectUp(0, {102, 101});
    RecordFrame();  // a tap
    RecordFrame();
    touch().InjectDown(0, {100, 100});
    RecordFrame();
    touch().InjectMove(0, {160, 100});
    RecordFrame();
    touch().InjectUp(0, {260, 100});
    RecordFrame();  // a swipe
    RecordFrame();
    const std::vector<std::string> recorded = heard.events;
    ASSERT_FALSE(recorded.empty());
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), "2 tap 0"), recorded.end());

    // What the replay feeds in a frame is seen in the next: counted from one frame later,
    // the same events come at the same frames.
    heard.events.clear();
    heard.frame = -1;
    FingerReplay replay(engine());
    replay.Play(samples);
    Frames(static_cast<int>(samples.size()) + 1);
    EXPECT_EQ(heard.events, recorded);
    EXPECT_FALSE(replay.IsPlaying());
    EXPECT_FALSE(AnyFingerPressed());
}

TEST_F(FingerReplayTest, AReplayThatEndsOrStopsWhilePressedLiftsItsFinger)
{
    RecordFrame();
    touch().InjectDown(3, {50, 50});
    RecordFrame();
    touch().InjectMove(3, {55, 50});
    RecordFrame();
    RecordFrame();
    touch().InjectUp(3, {55, 50});
    Frames(2);
    heard.events.clear();

    for (const char* ending : {"runs out", "is stopped", "is destroyed"}) {
        auto replay = std::make_unique<FingerReplay>(engine());
        replay->Play(samples);  // ends still pressed
        // The down fed at the second sample is seen in the third frame.
        const int frames = std::string(ending) == "runs out" ? static_cast<int>(samples.size()) : 3;
        Frames(frames);
        EXPECT_TRUE(AnyFingerPressed()) << ending;
        if (std::string(ending) == "is stopped") replay->Stop();
        if (std::string(ending) == "is destroyed") replay.reset();
        Frames(2);
        EXPECT_FALSE(AnyFingerPressed()) << ending;
        const bool lifted = std::any_of(heard.events.begin(), heard.events.end(),
                                        [](const std::string& event) { return event.find(" up 3") != std::string::npos; });
        EXPECT_TRUE(lifted) << ending << ": " << testing::PrintToString(heard.events);
        heard.events.clear();
    }
}

TEST_F(FingerReplayTest, ARealTouchAtTheSameTimeKeepsItsOwnFinger)
{
    for (int i = 0; i < 4; ++i) {
        Finger held;
        held.Index = 0;
        held.Set = true;
        held.Down = i == 0;
        held.ScreenPosition = {10.0f + static_cast<float>(i), 10.0f};
        samples.push_back(held);
    }
    FingerReplay replay(engine());
    replay.Play(samples);
    Frames(2);
    touch().InjectDown(0, {300, 300});
    Frames(1);
    touch().InjectUp(0, {300, 300});
    Frames(1);
    ASSERT_EQ(touch().Fingers().size(), 2u) << "the real finger came up this frame, the replayed one is held";
    for (const Finger& finger : touch().Fingers()) {
        if (FingerReplay::IsReplayed(finger))
            EXPECT_TRUE(finger.Set);
        else
            EXPECT_FALSE(finger.Set);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
