// The mystery box in the game: each level-up fills a quarter; the full box offers three
// times the level's coins, paid at once with ads off or after the sandbox's rewarded ad,
// once; declining or collecting empties the box.
#include "core/game_manager.h"
#include "engine/channel.h"
#include "engine/ui/text.h"
#include "game/coin_multiplier_offer.h"
#include "game/mystery_box.h"
#include "game/followers.h"
#include "game/likes.h"
#include "progression/behaviour_coin_multiplier.h"
#include "progression/view_mystery_box.h"
#include "services/sandbox_ads.h"
#include "tests/game/rewards_fixture.h"

namespace Zorvikon::Glowpost {
namespace {


// Follows the mystery box from level-ups to the offer and its payout. LevelUp raises the channels
// a level-up would raise, four of them fill the box, and AwaitOffer then lets the queued banners
// pass until the offer is the popup on show. From there a test collects or declines, and checks
// the coins, the box and what was committed to the device. Popups from the launch have to be
// cleared first, because ShownPopup reports whichever one is up.
class MysteryBoxTest : public GlowpostRewardsTest {
protected:
    void LaunchPastThePopups()
    {
        Launch();
        while (!ShownPopup().empty()) PressPopupButton();
    }

    // What a level-up does, in its order: followers granted, the level's likes paid out.
    void LevelUp(float payout)
    {
        // The payout is added before conversionFinished is raised, as in a real level-up, and is
        // the amount the offer multiplies.
        scene.assets.followersGained->Raise(100.0f);
        scene.gameManager->AddCoins(payout);
        scene.assets.conversionFinished->Raise();
        Frames(40);  // the box's half-second animation
    }

    View_MysteryBox& box() { return Live(rewards.mysteryBox.box); }
    bool OfferShown() { return ShownPopup() == Behaviour_GLP_MysteryBoxRewards::TITLE; }
    // The level-up banners go first, one after another.
    void AwaitOffer()
    {
        // Waits up to 20 seconds at 60 frames each and then gives up without failing, so callers
        // assert OfferShown before they touch the offer's parts.
        for (int frame = 0; frame < 60 * 20 && !OfferShown(); ++frame) Frames(1);
        Frames(1);  // its first frame
    }
    const Text& OfferText(const char* name) { return *PopupPart(name).GetComponent<Text>(); }
    Button* OfferButton(const char* name) { return PopupPart(name).GetComponent<Button>(); }
    Behaviour_GLP_MultiplierOffer& Offer() { return *PopupPart("Offer").GetComponent<Behaviour_GLP_MultiplierOffer>(); }
};

TEST_F(MysteryBoxTest, TheFourthLevelUpOpensAnOfferOfThreeTimesThatLevelsCoins)
{
    LaunchPastThePopups();
    const float fills[] = {0.25f, 0.5f, 0.75f};
    for (int level = 0; level < 3; ++level) {
        // Each level pays a different amount, 100, 200, 300 and then 400. An offer of 1200 is
        // therefore three times the last level; three times the sum of 1000 would read 3000.
        LevelUp(100.0f * static_cast<float>(level + 1));
        EXPECT_EQ(box().targetValue(), fills[level]);
        EXPECT_EQ(std::get<float>(device.Committed().at("GLP_MysteryBox")), fills[level]);
        EXPECT_FALSE(OfferShown());
    }
    LevelUp(400.0f);
    AwaitOffer();
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(OfferText("Amount").text, "+1200");
    EXPECT_EQ(OfferText("Level Coins").text, "This level paid 400 coins");
    EXPECT_EQ(OfferText("Label").text, "Collect") << "no ads in this run";
}

TEST_F(MysteryBoxTest, WithAdsOffCollectingPaysAtOnceSavesAndEmptiesTheBox)
{
    LaunchPastThePopups();
    for (int level = 0; level < 4; ++level) LevelUp(100.0f);
    AwaitOffer();
    ASSERT_TRUE(OfferShown());
    // Read after the offer has appeared, so the four payouts of 100 are already included and the
    // difference is the reward alone, 3 x 100.
    const float before = scene.gameManager->coins;
    Press(OfferButton("Collect"));
    EXPECT_EQ(scene.gameManager->coins, before + 300.0f);
    Frames(40);
    EXPECT_EQ(std::get<float>(device.Committed().at("coins")), before + 300.0f);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(box().targetValue(), 0.0f);
    EXPECT_EQ(std::get<float>(device.Committed().at("GLP_MysteryBox")), 0.0f);
}

TEST_F(MysteryBoxTest, TheSandboxAdPaysOnceItHasPlayed)
{
    LaunchPastThePopups();
    // Installed before the offer opens, so the label already asks for an ad when it is first read.
    Ads::SandboxAds::Install();
    for (int level = 0; level < 4; ++level) LevelUp(100.0f);
    AwaitOffer();
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(OfferText("Label").text, "Watch an ad to collect");
    const float before = scene.gameManager->coins;
    Press(OfferButton("Collect"));
    EXPECT_TRUE(Offer().WaitingForAd());
    EXPECT_EQ(scene.gameManager->coins, before);
    // Pressed again while the ad is still playing; this must neither pay early nor add a second
    // grant.
    Press(OfferButton("Collect"));
    // The ad's length in frames plus two, which leaves room for the grant and for the popup to
    // close.
    Frames(static_cast<int>(Ads::SandboxAds::ShowSeconds * 60.0) + 2);
    EXPECT_EQ(scene.gameManager->coins, before + 300.0f) << "one grant, however often it was pressed";
    EXPECT_FALSE(OfferShown());
}

TEST_F(MysteryBoxTest, DecliningPaysNothingAndEmptiesTheBox)
{
    LaunchPastThePopups();
    for (int level = 0; level < 4; ++level) LevelUp(100.0f);
    AwaitOffer();
    ASSERT_TRUE(OfferShown());
    const float before = scene.gameManager->coins;
    // Declining is the popup's own button, separate from "Collect" inside the offer.
    PressPopupButton();
    Frames(40);
    EXPECT_EQ(scene.gameManager->coins, before);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(box().targetValue(), 0.0f);
}

TEST_F(MysteryBoxTest, ABoxFoundFullAtLaunchWaitsForTheNextLevelUp)
{
    // Written before the launch, so the box starts full. A full box alone opens nothing: the offer
    // needs a level-up to multiply, here 200 coins, which gives 600.
    device.Open()->SetFloat("GLP_MysteryBox", 1.0f);
    LaunchPastThePopups();
    Frames(40);
    EXPECT_FALSE(OfferShown()) << "this launch earned nothing yet";
    LevelUp(200.0f);
    AwaitOffer();
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(OfferText("Amount").text, "+600");
}

TEST_F(MysteryBoxTest, ARealLevelUpFillsTheBox)
{
    // One like short of the level's goal, so the single tap below completes level 1 through the
    // real loop, without the LevelUp helper.
    device.Open()->SetInt("GLP_Likes_Progress", 99);
    LaunchPastThePopups();
    scene.assets.tap->Raise();
    Frames(120);
    EXPECT_EQ(scene.followers->progressLevel(), 2);
    EXPECT_EQ(box().targetValue(), 0.25f);
}

}  // namespace
}  // namespace Zorvikon::Glowpost
