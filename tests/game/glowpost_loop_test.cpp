// The selfie loop end to end on the game scene: a tap to likes, a level-up to coins, an
// upgrade bought and used, the idle selfie, poses, and a restart restoring all of it.
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/touch_input.h"
#include "game/followers.h"
#include "game/glowpost_scene.h"
#include "game/likes.h"
#include "game/likes_table.h"
#include "game/player_controller.h"
#include "game/pose_controller.h"
#include "game/upgrade_order.h"
#include "store/manager_store.h"
#include "store/data_store_item.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using namespace Glowpost;

// Plays the game scene with injected taps and fixed frame times, then compares likes, coins,
// followers, looks and saved settings with numbers worked out by hand. Settings and tuning that a
// test wants go in before Build, which makes the scene from them; a first frame lets it start, and
// the taps follow. The helpers share the setup and scene members, so they depend on Build having
// run. A quarter of a second is exact in a float, so four frames add up to exactly 1.0 and times
// can be compared without a tolerance.
constexpr float kFrame = 0.25f;

class GlowpostLoopTest : public EngineTest {
protected:
    GlowpostLoopTest()
    {
        // Small round numbers keep the sums readable: the goal is 100 at level 1 and 200 at level
        // 2, which brings 2 * 50 followers, and a selfie lasts four frames. A test may still
        // change them until it calls Build.
        setup.tuning.goalPerLevel = 100.0f;
        setup.tuning.followersPerLevel = 50.0f;
        setup.tuning.selfieCooldown = 1.0f;
    }

    // Replaces the scene held so far, so it has to be called again after Restart, when the old
    // handles belong to an engine that is gone. The setup member survives a restart and gives the
    // second scene the same tuning.
    void Build() { scene = BuildGlowpostScene(engine(), setup); }

    // The authored price of an upgrade of the chain.
    float PriceOf(std::size_t index) const { return scene.upgradeOrder->Upgrades().at(index)->price; }

    // A selfie worth 5 likes for the starting upgrade, the rest as the game has them.
    void UseLikesTableWithFiveForTheFirstUpgrade()
    {
        // Has to run before Build, because the scene gets the table by the name stored in the
        // setup.
        auto table = std::make_shared<Data_GLP_LikesTable>();
        table->rows = {{"look_0", 5}, {"look_1", 9}};
        engine().resources().Register<Data_GLP_LikesTable>("Test/FivePerSelfie", table);
        setup.likesTable = "Test/FivePerSelfie";
    }

    void TapOnTheGameArea()
    {
        // Down and up are both queued ahead of the next frame, so nothing is handled until the
        // test calls Frames.
        TouchInput::Of(engine()).InjectDown(0, {500, 900});
        TouchInput::Of(engine()).InjectUp(0, {500, 900});
    }

    // One tap and the frames of its one-second cooldown: the like arrives at the end of the
    // fourth frame, the tap's own frame included.
    void Selfie()
    {
        TapOnTheGameArea();
        Frames(4, kFrame);
    }

    Store::Manager_Store::ItemRef NextUpgrade()
    {
        // The chain is read from the first store section, at the place after the current upgrade.
        // With the last upgrade in use there is no such place and at() throws, so this must not be
        // called at the end of the chain.
        const auto& chain = scene.store->instancedSections.front()->instancedItens;
        return chain.at(static_cast<std::size_t>(scene.upgradeOrder->currentUpgradeIndex() + 1));
    }

    // What the upgrade button does: buy the upgrade it shows, then use what it shows then.
    void BuyNextUpgrade()
    {
        // NextUpgrade is evaluated anew for each call. Both lines mean the same item as long as
        // buying leaves the index alone and using moves it; otherwise the second line would skip
        // one upgrade.
        scene.store->BuyItem(NextUpgrade());
        scene.store->UseItem(NextUpgrade());
    }

    std::vector<std::string> VisibleLooks() const
    {
        // Lists every active look instead of the first one found, so a comparison with a single
        // name also proves that the previous look was switched off.
        std::vector<std::string> visible;
        for (const Handle<Object>& look : scene.lookObjects)
            if (look->ActiveSelf()) visible.push_back(look->Name());
        return visible;
    }

    GameManager& gameManager() { return *scene.gameManager.Get(); }

    GlowpostSceneSetup setup;
    GlowpostScene scene;
};

TEST_F(GlowpostLoopTest, ASelfieThatCompletesALevelPaysItsProgressOutAsCoins)
{
    UseLikesTableWithFiveForTheFirstUpgrade();
    // One like short of the goal of 100: the selfie's 5 likes overshoot it, giving 99 + 5 = 104.
    engine().settings().SetInt("GLP_Likes", 99);
    engine().settings().SetInt("GLP_Likes_Progress", 99);
    Build();
    Frames(1, kFrame);
    ASSERT_EQ(scene.likes->likesOfItem(), 5);
    EXPECT_EQ(scene.followers->progressLevel(), 1);
    EXPECT_EQ(scene.assets.goal->Value(), 100.0f);
    // Listening starts after the first frame, so that events raised while the scene loads are not
    // counted.
    Heard<void> conversions(*scene.assets.conversionFinished);
    Heard<float> fills(*scene.assets.fillChanged);

    Selfie();

    EXPECT_EQ(scene.followers->progressLevel(), 2);
    EXPECT_EQ(scene.assets.goal->Value(), 200.0f);
    EXPECT_EQ(scene.assets.followers->Value(), 2 * 50.0f);
    // The whole progress is paid out, overshoot included: 104 coins, not 100, and nothing is
    // carried into level 2.
    EXPECT_EQ(gameManager().coins, 104.0f);
    EXPECT_EQ(conversions.raises, 1);
    EXPECT_EQ(scene.likes->progressLikes(), 0);
    EXPECT_EQ(scene.likes->totalLikes(), 104);
    EXPECT_EQ(scene.assets.fill->Value(), 0.0f);
    // One raise with 0 means that listeners were not sent an overfull 104/100 on the way.
    EXPECT_EQ(fills.values, std::vector<float>{0.0f});
    // The values are in the settings as soon as the selfie ends, without closing the game first.
    SettingsStore& saved = engine().settings();
    EXPECT_EQ(saved.GetInt("GLP_Likes"), 104);
    EXPECT_EQ(saved.GetInt("GLP_Likes_Progress"), 0);
    EXPECT_EQ(saved.GetInt("ProgressLvl"), 2);
    EXPECT_EQ(saved.GetFloat("NumberOfFollowers"), 100.0f);
    EXPECT_EQ(saved.GetFloat("coins"), 104.0f);
    EXPECT_EQ(saved.GetInt("UpgradeIndex"), 0);
}

TEST_F(GlowpostLoopTest, TheCooldownRunsFrameByFrameFromTheTap)
{
    Build();
    Frames(1, kFrame);
    Heard<float> progress(*scene.assets.selfieProgress);
    Heard<float> finished(*scene.assets.selfieFinished);
    TapOnTheGameArea();
    Frames(3, kFrame);
    // Four values in three frames: the tap's own frame reports twice, at the tap (0.25) and at its
    // end (0.5). The finish follows one frame after 1.0 was reported.
    EXPECT_EQ(progress.values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(finished.raises, 0);
    Frames(1, kFrame);
    EXPECT_EQ(finished.raises, 1);
    EXPECT_EQ(scene.likes->totalLikes(), 1);
}

TEST_F(GlowpostLoopTest, ThreeTapsDuringOneSelfieEarnOneSelfie)
{
    Build();
    Frames(1, kFrame);
    Heard<void> started(*scene.assets.selfieStarted);
    TapOnTheGameArea();
    Frames(1, kFrame);
    TapOnTheGameArea();
    Frames(1, kFrame);
    TapOnTheGameArea();
    // Eight frames have passed since the first tap, enough for a queued second selfie to have
    // started and shown up in the count.
    Frames(6, kFrame);
    EXPECT_EQ(started.raises, 1);
    EXPECT_EQ(scene.likes->totalLikes(), 1);
}

TEST_F(GlowpostLoopTest, AZeroCooldownLikesInTheTapsFrame)
{
    setup.tuning.selfieCooldown = 0.0f;
    Build();
    Frames(1, kFrame);
    TapOnTheGameArea();
    Frames(1, kFrame);
    EXPECT_EQ(scene.likes->totalLikes(), 1);
}

TEST_F(GlowpostLoopTest, TheIdleTimerTakesASelfieAndEverySelfieRestartsIt)
{
    Build();
    // Registered before the first frame, since the wait starts there.
    Heard<void> idles(*scene.assets.idle);
    Frames(20, kFrame);  // the wait began in the first frame, at 0.25 s
    EXPECT_EQ(idles.raises, 0);
    Frames(1, kFrame);  // 5.25 s
    EXPECT_EQ(idles.raises, 1);
    Frames(3, kFrame);
    EXPECT_EQ(scene.likes->totalLikes(), 1);

    Frames(11, kFrame);  // 8.75 s; the next idle selfie is due at 10.25 s
    Selfie();            // tapped at 9.0 s: the wait now ends at 14.0 s
    Frames(16, kFrame);  // 13.75 s
    EXPECT_EQ(idles.raises, 1);
    Frames(1, kFrame);
    EXPECT_EQ(idles.raises, 2);
}

TEST_F(GlowpostLoopTest, ThePoseChangesEveryThirdSelfie)
{
    setup.tuning.selfieCooldown = 0.0f;
    Build();
    // Heard from before the first frame, because the opening pose raises the event too. The total
    // is 1 + 9 / 3 = 4.
    Heard<void> poses(*scene.assets.poseChanged);
    Frames(1, kFrame);
    EXPECT_EQ(poses.raises, 1);
    EXPECT_EQ(scene.animator->StateName(), scene.poses->lastPose());
    std::vector<std::string> seen{scene.poses->lastPose()};
    for (int selfie = 0; selfie < 9; ++selfie) {
        TapOnTheGameArea();
        Frames(1, kFrame);
        // A pose is noted when it differs from the one before, so a change that picked the same
        // pose again would leave the list short of four.
        if (seen.back() != scene.poses->lastPose()) seen.push_back(scene.poses->lastPose());
    }
    EXPECT_EQ(poses.raises, 4);
    EXPECT_EQ(seen.size(), 4u);  // each change went to another pose
}

TEST_F(GlowpostLoopTest, ABoughtUpgradeChangesTheLikesPerSelfieAndTheLook)
{
    // The one like of the starting look brings the progress to 100, which pays the 100 coins for
    // the upgrade.
    engine().settings().SetInt("GLP_Likes_Progress", 99);
    Build();
    Frames(1, kFrame);
    EXPECT_EQ(VisibleLooks(), std::vector<std::string>{"look_0"});
    Selfie();  // level 2: 100 coins
    ASSERT_EQ(gameManager().coins, 100.0f);
    Heard<int> upgraded(*scene.assets.upgradeIndex);

    BuyNextUpgrade();

    EXPECT_EQ(upgraded.values, std::vector<int>{1});
    EXPECT_EQ(gameManager().coins, 100.0f - PriceOf(1));
    EXPECT_EQ(scene.likes->likesOfItem(), 2);
    EXPECT_EQ(scene.player->currentUpgrade()->id, "look_1");
    EXPECT_EQ(VisibleLooks(), std::vector<std::string>{"look_1"});
    Selfie();
    EXPECT_EQ(scene.likes->totalLikes(), 1 + 2);
}

TEST_F(GlowpostLoopTest, TheChainStopsAtItsLastUpgrade)
{
    engine().settings().SetFloat("coins", 1.0e6f);
    Build();
    Frames(1, kFrame);
    // The starting look is already in use, so seven steps lead from index 0 to 7.
    for (int step = 0; step < 7; ++step) BuyNextUpgrade();
    EXPECT_EQ(scene.upgradeOrder->currentUpgradeIndex(), 7);
    EXPECT_EQ(VisibleLooks(), std::vector<std::string>{"look_7"});
    EXPECT_EQ(scene.likes->likesOfItem(), scene.likes->GetLikeAmountFromItem("look_7"));
    EXPECT_GT(scene.likes->likesOfItem(), 2);
    // Called directly, since the store helper has no next item to hand out here. The refusal
    // leaves index and settings as they were and logs one warning.
    scene.upgradeOrder->Upgrade();
    EXPECT_EQ(scene.upgradeOrder->currentUpgradeIndex(), 7);
    EXPECT_EQ(engine().settings().GetInt("UpgradeIndex"), 7);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "the upgrade is refused"), 1u);
}

TEST_F(GlowpostLoopTest, ARestartRestoresTheWholeLoop)
{
    KeptSettings kept;
    Restart(kept.Open());
    engine().settings().SetInt("GLP_Likes", 40);
    engine().settings().SetInt("GLP_Likes_Progress", 99);
    Build();
    Frames(1, kFrame);
    Selfie();  // level 2, 100 coins
    BuyNextUpgrade();
    Selfie();  // 2 likes
    Selfie();
    Frames(1, kFrame);

    Restart(kept.Open());
    Build();
    Frames(1, kFrame);

    // 40 + 1 + 2 + 2 = 45 in total. The first like completed level 1 and reset the progress, so
    // only the two later selfies count there: 4 of 200.
    EXPECT_EQ(scene.likes->totalLikes(), 45);
    EXPECT_EQ(scene.likes->progressLikes(), 4);
    EXPECT_EQ(scene.followers->progressLevel(), 2);
    EXPECT_EQ(scene.assets.goal->Value(), 200.0f);
    EXPECT_EQ(scene.assets.fill->Value(), 4.0f / 200.0f);
    EXPECT_EQ(scene.assets.followers->Value(), 100.0f);
    EXPECT_EQ(gameManager().coins, 100.0f - PriceOf(1));
    EXPECT_EQ(scene.upgradeOrder->currentUpgradeIndex(), 1);
    EXPECT_EQ(scene.player->currentUpgrade()->id, "look_1");
    EXPECT_EQ(scene.likes->likesOfItem(), 2);
    EXPECT_EQ(VisibleLooks(), std::vector<std::string>{"look_1"});
    Restart();  // closes the kept file before it is removed
}

}  // namespace
}  // namespace Zorvikon::Testing
