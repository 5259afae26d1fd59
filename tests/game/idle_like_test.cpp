// The idle timer: repeats after each wait, restarts on every reset, and waits for a first call.
#include <memory>

#include "game/idle_like.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::Behaviour_GLP_IdleLike;

// Fixture with one idle timer of five seconds on its own object, already built when a test begins.
// Tests start it with ResetIdleLike, advance time in frames of fixed length and count the raises
// of the idle channel.
class IdleLikeTest : public EngineTest {
protected:
    IdleLikeTest()
    {
        Engine::BuildScope scope(engine());
        idleLike = &engine().CreateObject("Idle").AddComponent<Behaviour_GLP_IdleLike>();
        idleLike->_timeToLike = 5.0f;
        idleLike->onIdleLike = idle;
    }

    std::shared_ptr<VoidChannel> idle = std::make_shared<VoidChannel>("idle");
    Behaviour_GLP_IdleLike* idleLike = nullptr;
};

TEST_F(IdleLikeTest, NothingStartsTheTimerBeforeTheFirstReset)
{
    Heard<void> idles(*idle);
    // Twenty seconds, long enough for four waits if the timer ran by itself.
    Frames(40, 0.5f);
    EXPECT_EQ(idles.raises, 0);
}

TEST_F(IdleLikeTest, RepeatsEveryWaitOnceStarted)
{
    Heard<void> idles(*idle);
    Frames(1, 0.5f);
    idleLike->ResetIdleLike();
    // Nine half-second frames make 4.5 s, still short of the wait; the tenth completes it.
    Frames(9, 0.5f);
    EXPECT_EQ(idles.raises, 0);
    Frames(1, 0.5f);
    EXPECT_EQ(idles.raises, 1);
    Frames(10, 0.5f);
    EXPECT_EQ(idles.raises, 2);
}

TEST_F(IdleLikeTest, AResetEverySecondNeverLetsTheWaitEnd)
{
    Heard<void> idles(*idle);
    for (int second = 0; second < 30; ++second) {
        idleLike->ResetIdleLike();
        // Each round lasts one second, so four seconds of every wait remain at the next reset.
        Frames(4, 0.25f);
    }
    EXPECT_EQ(idles.raises, 0);
}

TEST_F(IdleLikeTest, AListenerResettingTheTimerRestartsTheWaitFromItsRaise)
{
    Heard<void> idles(*idle);
    // The timer is reset from inside its own raise. The next raise must still come five seconds
    // later, with one routine running, not one more for each raise.
    idle->Register(VoidChannel::Callback(idleLike, &Behaviour_GLP_IdleLike::ResetIdleLike));
    Frames(1, 1.0f);
    idleLike->ResetIdleLike();
    Frames(5, 1.0f);
    EXPECT_EQ(idles.raises, 1);
    Frames(4, 1.0f);
    EXPECT_EQ(idles.raises, 1);
    Frames(1, 1.0f);
    EXPECT_EQ(idles.raises, 2);
    EXPECT_EQ(idleLike->RoutineCount(), 1u);
}

TEST_F(IdleLikeTest, ADeactivationStopsTheTimer)
{
    Heard<void> idles(*idle);
    Frames(1);
    idleLike->ResetIdleLike();
    idleLike->object().SetActive(false);
    idleLike->object().SetActive(true);
    // Ten seconds would hold two waits. Activating the object again does not resume the timer; it
    // takes another reset.
    Frames(20, 0.5f);
    EXPECT_EQ(idles.raises, 0);
}

}  // namespace
}  // namespace Zorvikon::Testing
