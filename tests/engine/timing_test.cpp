// Frame time, physics steps, calls by name and timers.
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Drives the engine with chosen frame lengths and checks what its clocks and schedulers make of
// them. It covers fixed steps, rejected frame times, the smoothed frame time, calls a component
// makes by name, and timers in game or real time. The tests count callbacks after a known sum of
// frames, so the frame lengths and the order of scheduling and ticking decide the expected
// numbers.
class Stepper : public Component {
public:
    int steps = 0;

protected:
    void OnFixedStep() override { ++steps; }
};

class Caller : public Component {};

using TimingTest = EngineTest;

TEST_F(TimingTest, PhysicsStepsFollowGameTimeAndAreCappedPerFrame)
{
    Stepper& stepper = engine().CreateObject("s").AddComponent<Stepper>();
    Frames(5, 0.01f);  // 0.05 s: two whole steps of 0.02 s
    EXPECT_EQ(stepper.steps, 2);
    stepper.steps = 0;
    Frames(1, 10.0f);  // a stall does not run 500 steps
    // Ten seconds would be 500 steps of 0.02 s; the cap lets 8 run in one frame.
    EXPECT_EQ(stepper.steps, 8);
    stepper.steps = 0;
    engine().time().SetTimeScale(0.0f);
    Frames(10, 0.02f);
    // Time stands still at scale 0, but the check leaves room for one step from time gathered
    // earlier.
    EXPECT_LE(stepper.steps, 1);
}

TEST_F(TimingTest, BadFrameTimesCountAsZero)
{
    for (float seconds : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        engine().Tick(seconds);
        EXPECT_EQ(engine().time().DeltaTime(), 0.0f);
    }
    // The sum is checked as well: a single NaN added to it would make all later game times NaN.
    EXPECT_EQ(engine().time().GameTime(), 0.0);
}

TEST_F(TimingTest, SmoothFrameTimeStartsAtTheFirstFrameAndTakesAFifthOfEachChange)
{
    // The first frame is taken as it is. The second gives 0.1 + (0.6 - 0.1) / 5 = 0.2, and 30
    // paused frames leave 0.2 * 0.8^30, about 0.00025.
    engine().Tick(0.1f);
    EXPECT_FLOAT_EQ(engine().time().SmoothDeltaTime(), 0.1f);
    engine().Tick(0.6f);  // one slow frame moves it a fifth of the way
    EXPECT_FLOAT_EQ(engine().time().SmoothDeltaTime(), 0.2f);
    engine().time().SetTimeScale(0.5f);
    engine().Tick(0.4f);  // game time: 0.2 s, already the smoothed value
    EXPECT_FLOAT_EQ(engine().time().SmoothDeltaTime(), 0.2f);
    engine().time().SetTimeScale(0.0f);
    Frames(30, 0.1f);  // paused, it settles towards 0
    EXPECT_LT(engine().time().SmoothDeltaTime(), 0.001f);
}

TEST_F(TimingTest, CallsByNameRunOnceOrRepeatAndCanBeCancelled)
{
    Caller& caller = engine().CreateObject("c").AddComponent<Caller>();
    int once = 0;
    int repeated = 0;
    caller.CallLater("once", 0.1f, [&once] { ++once; });
    caller.CallRepeating("tick", 0.0f, 0.1f, [&repeated] { ++repeated; });
    Frames(10, 0.05f);  // 0.5 s
    EXPECT_EQ(once, 1);
    // Calls fall at 0, 0.1, 0.2, 0.3 and 0.4 s. One at 0.5 s may be added, depending on how the
    // float sums round, so this is a lower bound.
    EXPECT_GE(repeated, 5);
    caller.CancelCall("tick");
    int before = repeated;
    Frames(10, 0.05f);
    EXPECT_EQ(repeated, before);
    EXPECT_FALSE(caller.IsCallPending("tick"));
}

TEST_F(TimingTest, CallsByNameGoOnWhileDisabledAndEndWithTheComponent)
{
    Caller& caller = engine().CreateObject("c").AddComponent<Caller>();
    int calls = 0;
    caller.CallRepeating("tick", 0.0f, 0.05f, [&calls] { ++calls; });
    caller.SetEnabled(false);
    Frames(3, 0.05f);
    EXPECT_GT(calls, 0);
    engine().Destroy(caller);
    // Read after Destroy and before the next frame, so even one last call in that frame would fail
    // the test.
    int before = calls;
    Frames(3, 0.05f);
    EXPECT_EQ(calls, before);
}

TEST_F(TimingTest, TimersCountGameOrRealTimeAndEndOfFrameCallsRunOnce)
{
    int game = 0;
    int real = 0;
    int endOfFrame = 0;
    engine().timers().After(0.2, TimeKind::Game, [&game] { ++game; });
    engine().timers().After(0.2, TimeKind::Real, [&real] { ++real; });
    engine().timers().AtEndOfFrame([&endOfFrame] { ++endOfFrame; });
    engine().time().SetTimeScale(0.5f);
    // Three frames make 0.3 s of real time but 0.15 s of game time at half scale. Two more bring
    // game time to 0.25 s, past the 0.2 s asked for.
    Frames(3, 0.1f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(endOfFrame, 1);
    Frames(2, 0.1f);
    EXPECT_EQ(game, 1);
}

TEST_F(TimingTest, ATimerCancelledByAnEarlierOneOfTheSameStepDoesNotRun)
{
    std::vector<std::string> ran;
    // The ids are captured by reference because the callbacks that cancel them are made before the
    // ids are known. They are read when the callbacks run.
    TimerId later = 0;
    TimerId laterAtEnd = 0;
    engine().timers().After(0.0, TimeKind::Game, [&] {
        ran.push_back("first");
        engine().timers().Cancel(later);
    });
    later = engine().timers().After(0.0, TimeKind::Game, [&] { ran.push_back("cancelled"); });
    engine().timers().AtEndOfFrame([&] {
        ran.push_back("first at end");
        EXPECT_TRUE(engine().timers().IsPending(laterAtEnd));
        engine().timers().Cancel(laterAtEnd);
        EXPECT_FALSE(engine().timers().IsPending(laterAtEnd));
    });
    laterAtEnd = engine().timers().AtEndOfFrame([&] { ran.push_back("cancelled at end"); });
    // The second frame would show a cancelled call that had merely been put off.
    Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first at end"}));
    EXPECT_EQ(engine().timers().Count(), 0u);
}

TEST_F(TimingTest, ATimerAskedDuringAFrameCountsFromThatFrame)
{
    class Asker : public Component {
    public:
        int fired = 0;
        double firedAt = -1.0;

    protected:
        void OnFrame() override
        {
            if (asked_) return;
            asked_ = true;
            // Asked at game time 0.25, it is due at 0.75. Firing at 0.5 would mean that the frame
            // in which it was asked had been counted too.
            engine().timers().After(0.5, TimeKind::Game, [this] {
                ++fired;
                firedAt = engine().time().GameTime();
            });
        }
        bool asked_ = false;
    };
    Asker& asker = engine().CreateObject("a").AddComponent<Asker>();
    Frames(1, 0.25f);  // asked at 0.25
    Frames(1, 0.25f);  // 0.5: too early
    EXPECT_EQ(asker.fired, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(asker.fired, 1);
    EXPECT_DOUBLE_EQ(asker.firedAt, 0.75);
}

}  // namespace
}  // namespace Zorvikon::Testing
