// The daily rewards in the game: their popup shows when a day's reward is ready (at launch,
// on regaining the focus, or while it shows), the row's panel shows them at any time, each
// day's coins are paid once and saved, and a scene loaded again works the same.
#include <string>

#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "game/game_tip_panel.h"
#include "game/view_daily_rewards.h"
#include "tests/game/rewards_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

// Each test sets the local clock, starts the game and drives the rewards through the same popup,
// button and panel calls a player's input would reach. Coins are read both from the running game
// manager and from the device's committed settings, so a payment that never reaches storage fails
// too. The clock must be set before a launch or a focus change, because those are the moments at
// which the popup is decided. Calling Launch again plays the part of a later start over the same
// saved data.
class DailyRewardPanelTest : public GlowpostRewardsTest {
protected:
    // A launch with the first-launch tip passed, so the rewards are the popup on screen.
    void LaunchPastTheTip()
    {
        // The tip comes ahead of the reward popup, and pressing its button brings the reward
        // forward. The press depends on the title because later launches may open with the reward
        // or with no popup, and an unconditional press would close the reward.
        Launch();
        if (ShownPopup() == kGameTipTitle) PressPopupButton();
    }
    View_GLP_DailyRewards& view() { return Live(rewards.daily.view); }
    std::string NextText() { return view().nextText()->text; }
    bool ClaimShown() { return view().claimButton() && view().claimButton()->object().ActiveInHierarchy(); }
    // The lookup throws if no coins were committed, and std::get throws if they were stored as
    // anything but a float, so a wrong save fails the test instead of reading as zero.
    float SavedCoins() const { return std::get<float>(device.Committed().at("coins")); }
};

TEST_F(DailyRewardPanelTest, TheFirstLaunchOffersDayOneAndAClaimPaysItOnce)
{
    SetLocalTime(2, 12);
    LaunchPastTheTip();
    ASSERT_EQ(ShownPopup(), "Daily rewards");
    EXPECT_EQ(view().ready(), 0u);
    EXPECT_EQ(view().claimText()->text, "Claim +50 coins");
    EXPECT_EQ(view().tileState(0)->text, "Ready!");
    EXPECT_EQ(view().tileState(1)->text, "coins");

    Press(view().claimButton());
    EXPECT_EQ(scene.gameManager->coins, 50.0f);
    EXPECT_EQ(SavedCoins(), 50.0f);
    EXPECT_EQ(view().tileState(0)->text, "\u2713");
    EXPECT_FALSE(ClaimShown());
    EXPECT_EQ(NextText(), "Day 2 in 12:00:01") << "the next calendar day, at 00:00:01";

    // The button is hidden by now, so the method is called directly to prove that the claim itself
    // refuses a second payment.
    view().Claim();
    EXPECT_EQ(scene.gameManager->coins, 50.0f) << "nothing is paid twice";
    PressPopupButton();
    EXPECT_FALSE(view().IsOpen());
    EXPECT_EQ(ShownPopup(), "");
}

TEST_F(DailyRewardPanelTest, LaterTheSameDayNothingShowsAndTheNextDayOffersDayTwo)
{
    SetLocalTime(2, 12);
    LaunchPastTheTip();
    Press(view().claimButton());

    // One second before midnight still belongs to day 1, and the 50 coins found after this launch
    // can only come from the save.
    SetLocalTime(2, 23, 59, 59);
    LaunchPastTheTip();
    EXPECT_EQ(ShownPopup(), "");
    EXPECT_EQ(scene.gameManager->coins, 50.0f);

    SetLocalTime(3, 0, 0, 1);
    LaunchPastTheTip();
    ASSERT_EQ(ShownPopup(), "Daily rewards");
    EXPECT_EQ(view().ready(), 1u);
    EXPECT_EQ(view().claimText()->text, "Claim +100 coins");
    Press(view().claimButton());
    // Day 2 adds 100 to the 50 saved by the earlier run.
    EXPECT_EQ(SavedCoins(), 150.0f);
}

TEST_F(DailyRewardPanelTest, RegainingTheFocusOnANewDayShowsThem)
{
    SetLocalTime(2, 23);
    LaunchPastTheTip();
    Press(view().claimButton());
    PressPopupButton();

    engine().NotifyAppFocus(true);
    EXPECT_EQ(ShownPopup(), "") << "day 2 is not ready yet";
    SetLocalTime(3, 8);
    engine().NotifyAppFocus(false);
    engine().NotifyAppFocus(true);
    EXPECT_EQ(ShownPopup(), "Daily rewards");
    EXPECT_EQ(view().ready(), 1u);
}

TEST_F(DailyRewardPanelTest, WhileTheyShowTheyCountDownAndOfferTheNextDayWhenItComes)
{
    SetLocalTime(2, 23, 59, 50);
    LaunchPastTheTip();
    Press(view().claimButton());
    // From 23:59:50 to 00:00:01 is 11 seconds. Advancing the clock by 5 leaves 6, and a further 6
    // reaches the moment day 2 becomes ready, each time with one frame for the view to update.
    EXPECT_EQ(NextText(), "Day 2 in 0:00:11");
    clock->Advance(5.0);
    Frames(1);
    EXPECT_EQ(NextText(), "Day 2 in 0:00:06");
    clock->Advance(6.0);
    Frames(1);
    EXPECT_EQ(view().ready(), 1u);
    EXPECT_TRUE(ClaimShown());
}

TEST_F(DailyRewardPanelTest, TheRowsButtonShowsThemAtAnyTime)
{
    SetLocalTime(2, 12);
    LaunchPastTheTip();
    Press(view().claimButton());
    PressPopupButton();
    Press(rewards.daily.rowButton);
    EXPECT_EQ(host().OpenPanelName(), "Daily rewards");
    EXPECT_TRUE(view().IsOpen());
    EXPECT_EQ(NextText(), "Day 2 in 12:00:01");
    EXPECT_FALSE(ClaimShown());
}

TEST_F(DailyRewardPanelTest, ASceneLoadedAgainBuildsWorkingRewards)
{
    SetLocalTime(2, 12);
    LaunchPastTheTip();
    Press(view().claimButton());
    engine().scenes().LoadScene("Glowpost");
    Frames(1);
    EXPECT_EQ(ShownPopup(), "") << "the new scene's rewards know day 1 was claimed";

    SetLocalTime(3, 9);
    engine().NotifyAppFocus(true);
    ASSERT_EQ(ShownPopup(), "Daily rewards");
    // A day away earns welcome-back coins in the frames too: only the claim's are counted.
    ASSERT_TRUE(ClaimShown());
    // The balance is read right before the claim, with no frame in between, so the difference of
    // 100 is day 2's reward alone.
    const float before = scene.gameManager->coins;
    view().Claim();
    EXPECT_EQ(scene.gameManager->coins, before + 100.0f);
}

TEST_F(DailyRewardPanelTest, TheWeekBeginsAgainSevenDaysAfterItBegan)
{
    float claimed = 0.0f;
    for (int day = 0; day < 7; ++day) {
        // The days run from the 2nd to the 8th, one launch and one claim each, so the ready index
        // must equal the loop counter. A skipped or repeated day would stop the test here.
        SetLocalTime(2 + day, 10);
        LaunchPastTheTip();
        ASSERT_EQ(view().ready(), static_cast<std::size_t>(day));
        ASSERT_TRUE(ClaimShown());
        const float before = scene.gameManager->coins;
        view().Claim();
        // Only the change across the claim is summed, which keeps coins earned by being away out
        // of the week's total of 2550.
        claimed += scene.gameManager->coins - before;
    }
    EXPECT_EQ(NextText(), "All claimed! A new week of rewards starts soon.");
    EXPECT_EQ(claimed, 2550.0f);
    SetLocalTime(9, 0, 0, 1);
    LaunchPastTheTip();
    EXPECT_EQ(view().ready(), 0u) << "seven calendar days after the week began on the 2nd";
}

}  // namespace
}  // namespace Zorvikon::Glowpost
