// The hold trigger: the countdown per qualifying step, one or two inside, a restart on
// leaving, the order of its lists at completion, and its boundaries.
#include <string>
#include <vector>

#include "blocks/behaviour_hold_trigger.h"
#include "tests/blocks/blocks_fixture.h"

namespace Zorvikon::Testing {
namespace {

class HoldTriggerTest : public BlocksTest {
protected:
    Behaviour_HoldTrigger& hold = TriggerBox("pad").object().AddComponent<Behaviour_HoldTrigger>();
    std::vector<std::string> raised;
    int triggers = 0;

    void SetUp() override
    {
        hold._timeToTrigger = 1.0f;
        hold.OnUpdate.AddAuthored([this] { raised.push_back("update"); });
        hold.OnTrigger.AddAuthored([this] {
            raised.push_back("trigger");
            ++triggers;
        });
        hold.OnReset.AddAuthored([this] { raised.push_back("reset"); });
    }
    // Moves in, and counts the steps it then stays until the first trigger (the step it
    // enters in is not a stay).
    int StaysToTrigger(Object& mover, int most = 200)
    {
        triggers = 0;
        Enter(mover);
        Steps(1);
        for (int step = 1; step <= most; ++step) {
            Steps(1);
            if (triggers > 0) return step;
        }
        return -1;
    }
};

TEST_F(HoldTriggerTest, OneSecondInStepsOfAQuarterTakesFourStepsOrTwoWithTwoInside)
{
    engine().time().SetFixedDeltaTime(0.25f);
    Object& first = Mover("first");
    Frames(1, 0.0f);
    EXPECT_EQ(raised, (std::vector<std::string>{"update", "reset"}));  // the first frame resets
    EXPECT_EQ(StaysToTrigger(first), 4);
    Leave(first);
    Steps(1);

    Object& second = Mover("second");
    Enter(second);
    EXPECT_EQ(StaysToTrigger(first), 2);
}

TEST_F(HoldTriggerTest, LeavingStartsOverAndOthersDoNotCount)
{
    engine().time().SetFixedDeltaTime(0.25f);
    hold._requiredTag = "Player";
    Object& player = Mover("player", {0, 10, 0}, 0, "Player");
    Object& crate = Mover("crate", {0, 10, 0}, 0, "Crate");
    Enter(crate);
    Enter(player);
    Steps(3);  // in, then two stays of the player's
    EXPECT_FLOAT_EQ(hold.remainingTime(), 0.5f);
    Leave(crate);
    Steps(1);
    EXPECT_FLOAT_EQ(hold.remainingTime(), 0.25f);  // the crate leaving changes nothing
    Leave(player);
    Steps(1);
    EXPECT_FLOAT_EQ(hold.remainingTime(), 1.0f);
}

TEST_F(HoldTriggerTest, CompletingRaisesUpdateTriggerUpdateResetOrStaysDoneWithoutAutoReset)
{
    engine().time().SetFixedDeltaTime(0.5f);
    Object& mover = Mover("mover");
    Frames(1, 0.0f);
    Enter(mover);
    Steps(2);  // in, and half the time
    raised.clear();
    Steps(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"update", "trigger", "update", "reset"}));
    EXPECT_FLOAT_EQ(hold.remainingTime(), 1.0f);

    hold._autoReset = false;
    Steps(2);
    raised.clear();
    Steps(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"update", "trigger", "update", "trigger"}));
    EXPECT_EQ(hold.remainingTime(), 0.0f);
}

TEST_F(HoldTriggerTest, TheDefaultStepCountsWholeSecondsExactly)
{
    struct Case {
        float seconds;
        int steps;  // of 0.02 s
    };
    Object& mover = Mover("mover");
    for (const Case& test : {Case{1.0f, 50}, Case{0.5f, 25}, Case{2.0f, 100}, Case{3.0f, 150}, Case{0.02f, 1}}) {
        Leave(mover);
        Steps(1);
        hold._timeToTrigger = test.seconds;
        hold.ResetTimer();
        EXPECT_EQ(StaysToTrigger(mover), test.steps) << test.seconds;
    }
}

TEST_F(HoldTriggerTest, ATimeOfNothingOrLessCompletesAtOnceAndNeverCountsBelowZero)
{
    Object& mover = Mover("mover");
    for (float seconds : {0.0f, -1.0f}) {
        Leave(mover);
        Steps(1);
        hold._timeToTrigger = seconds;
        EXPECT_EQ(StaysToTrigger(mover, 1), 1) << seconds;
        EXPECT_EQ(hold.remainingTime(), seconds) << seconds;  // reset to its whole time after
    }
}

TEST_F(HoldTriggerTest, ADisabledHoldCountsNothing)
{
    Object& mover = Mover("mover");
    Frames(1, 0.0f);
    hold.SetEnabled(false);
    Enter(mover);
    Steps(60);
    EXPECT_EQ(triggers, 0);
    EXPECT_EQ(hold.remainingTime(), 1.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
