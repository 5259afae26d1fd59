// Routines: where in the frame each wait resumes, and when they are dropped.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Runs coroutines on components and checks in which frame each of their steps happens. A Host
// carries a log of numbers: a test starts a routine on it, advances the engine with Frames and
// compares the log with the steps expected so far. Later tests stop, destroy or start routines
// from inside a running one and check that none is left behind. Routines written as lambdas take
// their data as parameters, because a coroutine keeps its parameters alive while the captures of a
// temporary lambda would be gone after the first wait.
class Host : public Component {
public:
    std::vector<int> steps;
};

// Logs 0 to frames - 1, one number before each wait, then -1 as the mark of a normal end. It needs
// as many resumes as frames to get there; CountFrames(host, 2) logs 0 at the start, 1 on the first
// resume and -1 on the second.
Routine CountFrames(Host& host, int frames)
{
    for (int i = 0; i < frames; ++i) {
        host.steps.push_back(i);
        co_await WaitNextFrame();
    }
    host.steps.push_back(-1);
}

// Logs a single 1 once the wait is over, so an empty log means it is still waiting.
Routine WaitThenMark(Host& host, double seconds, bool realTime)
{
    if (realTime)
        co_await WaitRealSeconds(seconds);
    else
        co_await WaitSeconds(seconds);
    host.steps.push_back(1);
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, FirstStepRunsAtStartAndEachWaitTakesOneFrame)
{
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    host.StartRoutine(CountFrames(host, 2));
    // No frame has run yet: the first step was taken inside StartRoutine.
    EXPECT_EQ(host.steps, (std::vector<int>{0}));
    Frames(1);
    EXPECT_EQ(host.steps, (std::vector<int>{0, 1}));
    Frames(1);
    EXPECT_EQ(host.steps, (std::vector<int>{0, 1, -1}));
    EXPECT_EQ(host.RoutineCount(), 0u);
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
    Host& game = engine().CreateObject("game").AddComponent<Host>();
    Host& real = engine().CreateObject("real").AddComponent<Host>();
    game.StartRoutine(WaitThenMark(game, 0.5, false));
    real.StartRoutine(WaitThenMark(real, 0.5, true));
    // Set after both waits have begun, so the game wait has to follow the scale as frames pass and
    // not fix its end time at the start.
    engine().time().SetTimeScale(0.5f);
    // Six frames make 0.6 real seconds but only 0.3 game seconds at half speed, so just the real
    // wait is over.
    Frames(6, 0.1f);
    EXPECT_TRUE(game.steps.empty());
    EXPECT_EQ(real.steps, (std::vector<int>{1}));
    // Eleven frames in all give 11 x 0.1 x 0.5 = 0.55 game seconds, a little past the 0.5 asked
    // for, which leaves room for rounding.
    Frames(5, 0.1f);
    EXPECT_EQ(game.steps, (std::vector<int>{1}));
}

TEST_F(RoutineTest, DeactivatingTheObjectDropsItsRoutinesButDisablingDoesNot)
{
    Host& kept = engine().CreateObject("kept").AddComponent<Host>();
    Host& dropped = engine().CreateObject("dropped").AddComponent<Host>();
    kept.StartRoutine(CountFrames(kept, 3));
    dropped.StartRoutine(CountFrames(dropped, 3));
    kept.SetEnabled(false);
    dropped.object().SetActive(false);
    // The kept routine needs three resumes to reach its -1, so four frames leave one to spare.
    Frames(4);
    EXPECT_EQ(kept.steps.back(), -1);
    EXPECT_EQ(dropped.steps, (std::vector<int>{0}));
    // Id 0 means that nothing was started: an inactive object takes no routines and the attempt
    // logs the one warning counted below.
    EXPECT_EQ(dropped.StartRoutine(CountFrames(dropped, 1)), 0u);
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
}

TEST_F(RoutineTest, DestroyedOwnerNeverResumes)
{
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    host.StartRoutine(CountFrames(host, 5));
    engine().Destroy(host.object());
    Frames(3);
    EXPECT_EQ(engine().routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitsForAnOperationAndAConditionAndTheEndOfFrame)
{
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    auto operation = std::make_shared<AsyncOperation>();
    bool flag = false;
    // The operation is passed by value, so the routine shares its ownership, while the flag is a
    // reference, so that the change made by the test below is seen by the waiting condition.
    host.StartRoutine([](Host& owner, std::shared_ptr<AsyncOperation> op, bool& condition) -> Routine {
        co_await WaitFor(op);
        owner.steps.push_back(1);
        co_await WaitUntil([&condition] { return condition; });
        owner.steps.push_back(2);
        co_await WaitEndOfFrame();
        owner.steps.push_back(3);
    }(host, operation, flag));
    Frames(2);
    EXPECT_TRUE(host.steps.empty());
    operation->Complete();
    Frames(1);
    EXPECT_EQ(host.steps, (std::vector<int>{1}));
    flag = true;
    Frames(1);
    // Steps 2 and 3 come in the same frame: the condition is met first, and the wait for the end
    // of the frame resumes later in that frame.
    EXPECT_EQ(host.steps, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, StoppingARoutineFromInsideItselfEndsItAtItsNextWait)
{
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    host.StartRoutine([](Host& owner) -> Routine {
        owner.steps.push_back(1);
        // The body is still running here, so it goes on to its next co_await and is dropped there;
        // the 2 is never logged.
        owner.StopAllRoutines();
        co_await WaitNextFrame();
        owner.steps.push_back(2);
    }(host));
    Frames(2);
    EXPECT_EQ(host.steps, (std::vector<int>{1}));
    EXPECT_EQ(engine().routines().Count(), 0u);
}

TEST_F(RoutineTest, AConditionThatDestroysItsOwnerEndsTheRoutineAfterItReturns)
{
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    std::vector<int> steps;
    // Its use count shows at the end whether the routine and its condition have let go of their
    // copies.
    auto token = std::make_shared<int>(0);
    host.StartRoutine([](Host& owner, std::vector<int>& noted, std::shared_ptr<int> held) -> Routine {
        // A named condition (see WaitUntil): its captures outlive the call inside it.
        std::function<bool()> ready = [&owner, &noted, held] {
            // Destroying the owner stops this very routine while its condition is being called, so
            // the condition must not be freed until it has returned.
            owner.engine().Destroy(owner.object());
            noted.push_back(*held);  // the condition and its captures are still alive
            return true;
        };
        co_await WaitUntil(std::move(ready));
        noted.push_back(2);
    }(host, steps, token));
    Frames(2);
    // The 0 is the token's value, noted by the condition. A 2 would mean the routine was resumed
    // because the condition returned true, although its owner was gone.
    EXPECT_EQ(steps, (std::vector<int>{0})) << "stopped by its owner's destruction, never resumed";
    EXPECT_EQ(engine().routines().Count(), 0u);
    // The one reference left is the test's own; the routine's parameter and the condition's
    // capture have both been released.
    EXPECT_EQ(token.use_count(), 1) << "the routine and its condition were freed once";
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine)
{
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    host.StartRoutine([]() -> Routine {
        // Waiting first makes the exception come out of a resume during a frame and not out of
        // StartRoutine.
        co_await WaitNextFrame();
        throw std::runtime_error("boom");
    }());
    // Shares the host with the throwing routine and must still reach its -1.
    host.StartRoutine(CountFrames(host, 2));
    Frames(3);
    EXPECT_EQ(host.steps.back(), -1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "boom"), 1u);
}

// A finished routine's record is reused by the next one started; the old id must read as
// gone and stopping it must leave the new routine alone.
TEST_F(RoutineTest, AnOldIdNamesNothingOnceItsRecordIsReused)
{
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    const RoutineId first = host.StartRoutine(CountFrames(host, 100));
    host.StopRoutine(first);
    const RoutineId second = host.StartRoutine(CountFrames(host, 100));
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_FALSE(engine().routines().IsRunning(first));
    engine().routines().Stop(first);
    EXPECT_TRUE(engine().routines().IsRunning(second));
    // Both starts logged a 0 at once. Clearing them leaves only what the second routine logs from
    // here on.
    host.steps.clear();
    Frames(3);
    EXPECT_EQ(host.steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(engine().routines().Count(), 1u);
}

// Routines started while one runs (from its body or from its condition) grow the book of
// routines under it; the running one must go on undisturbed, and so must the new ones.
TEST_F(RoutineTest, RoutinesStartedWhileOneRunsLeaveItIntact)
{
    for (const bool fromCondition : {false, true}) {
        SCOPED_TRACE(fromCondition ? "started from its condition" : "started from its body");
        Host& parent = engine().CreateObject("parent").AddComponent<Host>();
        Host& children = engine().CreateObject("children").AddComponent<Host>();
        parent.StartRoutine([](Host& owner, Host& others, bool inCondition) -> Routine {
            const auto startOthers = [&others] {
                // Each of these logs a 0 as it starts and a -1 one wait later, so the two counts
                // below show both that all were started and that all finished.
                for (int i = 0; i < 100; ++i) others.StartRoutine(CountFrames(others, 1));
            };
            owner.steps.push_back(1);
            if (inCondition) {
                std::function<bool()> ready = [startOthers] {
                    startOthers();
                    return true;
                };
                co_await WaitUntil(std::move(ready));
            } else {
                startOthers();
                co_await WaitNextFrame();
            }
            owner.steps.push_back(2);
            co_await WaitNextFrame();
            owner.steps.push_back(3);
        }(parent, children, fromCondition));
        Frames(3);
        EXPECT_EQ(parent.steps, (std::vector<int>{1, 2, 3}));
        // Exactly 100 also shows that the condition was called just once, since a second call
        // would start another hundred.
        EXPECT_EQ(std::count(children.steps.begin(), children.steps.end(), 0), 100);
        EXPECT_EQ(std::count(children.steps.begin(), children.steps.end(), -1), 100);
        EXPECT_EQ(engine().routines().Count(), 0u);
        engine().Destroy(parent.object());
        engine().Destroy(children.object());
        Frames(1);
    }
}

// Releasing a met condition may run code that stops the routine (the last reference to
// something that stops its owner's routines when freed): the routine ends without resuming.
TEST_F(RoutineTest, AReleasedConditionThatStopsItsRoutineEndsIt)
{
    struct StopsRoutinesWhenFreed {
        explicit StopsRoutinesWhenFreed(Host& stopped) : host(stopped) {}
        // Without copies the destructor runs once, when the last shared pointer to it goes.
        StopsRoutinesWhenFreed(const StopsRoutinesWhenFreed&) = delete;
        Host& host;
        ~StopsRoutinesWhenFreed() { host.StopAllRoutines(); }
    };
    Host& host = engine().CreateObject("host").AddComponent<Host>();
    host.StartRoutine([](Host& owner) -> Routine {
        auto stopper = std::make_shared<StopsRoutinesWhenFreed>(owner);
        std::function<bool()> ready = [stopper] { return true; };
        // Leaves the condition's capture as the only owner. If the routine kept its own pointer,
        // releasing the condition would free nothing and the routine would go on to log 1.
        stopper.reset();
        // Moved for the same reason: a copy left in the local variable would keep the stopper
        // alive through the wait.
        co_await WaitUntil(std::move(ready));
        owner.steps.push_back(1);
    }(host));
    Frames(2);
    // The condition returned true, yet the stop came between its release and the resume, so the
    // step after the wait never ran.
    EXPECT_TRUE(host.steps.empty());
    EXPECT_EQ(engine().routines().Count(), 0u);
    EXPECT_EQ(host.RoutineCount(), 0u);
}

}  // namespace
}  // namespace Zorvikon::Testing
