// Followers and progress levels: the fill, the level-up with its payout, the saved level and
// followers, and the first-frame initialisation.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "game/followers.h"
#include "game/likes.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::Manager_GLP_Followers;
using Glowpost::Manager_GLP_Likes;

// A likes manager and a followers manager are built in a bare engine and joined by shared
// channels, so adding likes on one side can raise the level on the other. The fill is the progress
// likes divided by the goal, and the goal is the base times the level. When a like event finds the
// bar full, the level rises by one, followers are granted and the progress likes are paid out as
// coins. Tests write settings and variables first, then call Build, then run one frame, since the
// saved state is loaded and the like events are observed only from then on.
class FollowersTest : public EngineTest {
protected:
    // This is a separate step and not part of the constructor, so that each test can store a
    // level, likes or authored values before the managers exist.
    void Build()
    {
        Engine::BuildScope scope(engine());
        engine().CreateObject("Game Manager").AddComponent<GameManager>();
        auto& likes = engine().CreateObject("Likes").AddComponent<Manager_GLP_Likes>();
        // The same channel objects go to both managers, here and below, and are their only link in
        // this setup. With separate objects, likes would never reach the level, nor a level-up the
        // payout.
        likes.OnAddLike = likesAdded;
        likes.OnConversionButtonDown = conversionRequest;
        likes.OnConversionEnd = conversionEnd;
        auto& followers = engine().CreateObject("Followers").AddComponent<Manager_GLP_Followers>();
        followers._numberOfFollowers = followerCount;
        followers._maxProgress = goal;
        followers._currentProgress = fill;
        followers._maxProgressBase = goalPerLevel;
        followers._followersToGainBase = followersPerLevel;
        followers.OnUpgrade = upgradeIndex;
        followers.OnAddLike = likesAdded;
        followers.OnConversionButtonDown = conversionRequest;
        followers.OnGainFollowers = followersGained;
        followers.OnMaxValueUpdate = goalChanged;
        followers.OnProgressUpdate = fillChanged;
        // The engine owns the component, so this pointer is stale after a Restart until Build runs
        // again.
        manager = &followers;
    }

    // The instance is dereferenced without a check, so Build must have run first.
    Manager_GLP_Likes& likes() { return *Manager_GLP_Likes::instance.Get(engine()); }
    float coins() { return GameManager::instance.Get(engine())->coins; }

    std::shared_ptr<FloatVariable> followerCount = std::make_shared<FloatVariable>(0.0f);
    std::shared_ptr<FloatVariable> goal = std::make_shared<FloatVariable>(100.0f);
    std::shared_ptr<FloatVariable> fill = std::make_shared<FloatVariable>(0.0f);
    // This is multiplied by the level: with 100, level 1 needs 100 likes and level 3 needs 300.
    std::shared_ptr<FloatVariable> goalPerLevel = std::make_shared<FloatVariable>(100.0f);
    std::shared_ptr<FloatVariable> followersPerLevel = std::make_shared<FloatVariable>(10.0f);
    std::shared_ptr<IntChannel> upgradeIndex = std::make_shared<IntChannel>("upgrade index");
    std::shared_ptr<FloatChannel> likesAdded = std::make_shared<FloatChannel>("likes added", 0);
    std::shared_ptr<VoidChannel> conversionRequest = std::make_shared<VoidChannel>("conversion request");
    std::shared_ptr<VoidChannel> conversionEnd = std::make_shared<VoidChannel>("conversion end");
    std::shared_ptr<FloatChannel> followersGained = std::make_shared<FloatChannel>("followers gained");
    std::shared_ptr<FloatChannel> goalChanged = std::make_shared<FloatChannel>("goal changed");
    std::shared_ptr<FloatChannel> fillChanged = std::make_shared<FloatChannel>("fill changed");
    Manager_GLP_Followers* manager = nullptr;
};

TEST_F(FollowersTest, AFirstLaunchStartsAtLevelOneWithTheAuthoredFollowers)
{
    followerCount->SetValue(7.0f);
    Build();
    Frames(1);
    EXPECT_EQ(manager->progressLevel(), 1);
    EXPECT_EQ(goal->Value(), 100.0f);
    EXPECT_EQ(fill->Value(), 0.0f);
    EXPECT_EQ(followerCount->Value(), 7.0f);
    EXPECT_EQ(engine().settings().GetFloat("NumberOfFollowers"), 7.0f);
    // What the views are handed when they register after the first frame.
    EXPECT_EQ(goalChanged->ReplayBuffer().back(), 100.0f);
    EXPECT_EQ(fillChanged->ReplayBuffer().back(), 0.0f);
    EXPECT_EQ(followersGained->ReplayBuffer().back(), 7.0f);
}

TEST_F(FollowersTest, ACompletedLevelGrantsFollowersAndPaysEveryProgressLikeOut)
{
    engine().settings().SetInt("GLP_Likes_Progress", 99);
    engine().settings().SetFloat("NumberOfFollowers", 30.0f);
    Build();
    Frames(1);
    // Listening starts after the first frame, so the lists hold only what the level-up itself
    // raises.
    Heard<float> goals(*goalChanged);
    Heard<float> fills(*fillChanged);
    Heard<float> gained(*followersGained);
    Heard<void> conversions(*conversionEnd);

    // 99 saved likes and 5 new ones make 104 against a goal of 100, which completes level 1.
    likes().AddLike(5);

    EXPECT_EQ(manager->progressLevel(), 2);
    EXPECT_EQ(goals.values, std::vector<float>{200.0f});
    // The grant uses the level just reached: 2 times 10 on top of the saved 30, giving 50.
    EXPECT_EQ(gained.values, std::vector<float>{30.0f + 2 * 10.0f});
    // The whole 104 is paid, including the 4 likes beyond the goal.
    EXPECT_EQ(coins(), 104.0f);
    EXPECT_EQ(conversions.raises, 1);
    EXPECT_EQ(likes().progressLikes(), 0);
    // A single fill of zero is announced, so listeners never get the overfull 1.04 from this
    // channel.
    EXPECT_EQ(fills.values, std::vector<float>{0.0f});
    EXPECT_EQ(fill->Value(), 0.0f);
    SettingsStore& saved = engine().settings();
    EXPECT_EQ(saved.GetInt("ProgressLvl"), 2);
    EXPECT_EQ(saved.GetFloat("NumberOfFollowers"), 50.0f);
    EXPECT_EQ(saved.GetFloat("coins"), 104.0f);
    EXPECT_EQ(saved.GetInt("GLP_Likes_Progress"), 0);
    // The total counts just the 5 likes added here, because it is stored apart from the progress,
    // and a payout leaves it alone.
    EXPECT_EQ(saved.GetInt("GLP_Likes"), 5);
}

TEST_F(FollowersTest, OneLikeEventRaisesTheLevelByOneAtMost)
{
    engine().settings().SetInt("GLP_Likes_Progress", 50);
    Build();
    Frames(1);
    EXPECT_EQ(fill->Value(), 0.5f);
    // 50 and 180 make 230 likes, enough for level 1 and part of the next, yet one event gives one
    // level. All 230 become coins and none carry over, so the 199 likes that follow stand against
    // a goal of 200 and stay just short.
    likes().AddLike(180);  // fill 2.3
    EXPECT_EQ(manager->progressLevel(), 2);
    EXPECT_EQ(coins(), 230.0f);
    EXPECT_EQ(fill->Value(), 0.0f);
    likes().AddLike(199);
    EXPECT_EQ(manager->progressLevel(), 2);
    EXPECT_NEAR(fill->Value(), 0.995f, 1e-6f);
}

TEST_F(FollowersTest, TheSavedLevelSetsTheGoalOfTheFirstFrame)
{
    struct Case {
        std::optional<int> stored;
        int level;
    };
    // A missing, zero or negative stored level counts as 1. Level 7 is kept and gives a goal of
    // 700 and a gain of 70.
    for (const Case c : {Case{std::nullopt, 1}, Case{0, 1}, Case{-3, 1}, Case{1, 1}, Case{7, 7}}) {
        // Each case needs new settings, or the level stored by the one before would still be
        // there. The shared variables do live on, so the first frame has to overwrite their old
        // values.
        Restart();
        if (c.stored) engine().settings().SetInt("ProgressLvl", *c.stored);
        Build();
        Frames(1);
        EXPECT_EQ(manager->progressLevel(), c.level);
        EXPECT_EQ(goal->Value(), 100.0f * static_cast<float>(c.level));
        EXPECT_EQ(manager->followersToGain(), 10.0f * static_cast<float>(c.level));
    }
}

TEST_F(FollowersTest, ASavedLevelNeverPaysSavedProgressOutAtStart)
{
    // Against the authored goal of 100 these 250 likes would fill the bar two and a half times.
    engine().settings().SetInt("ProgressLvl", 3);
    // The saved level must set the goal to 300 before the fill is judged: 250 of 300 is about
    // 0.83, so nothing is paid.
    engine().settings().SetInt("GLP_Likes_Progress", 250);
    Build();
    // The listener is attached before the first frame here, because a payout during that frame is
    // exactly what must not happen.
    Heard<void> conversions(*conversionEnd);
    Frames(1);
    EXPECT_EQ(conversions.raises, 0);
    EXPECT_EQ(coins(), 0.0f);
    EXPECT_EQ(manager->progressLevel(), 3);
    EXPECT_EQ(likes().progressLikes(), 250);
    EXPECT_NEAR(fill->Value(), 250.0f / 300.0f, 1e-6f);
}

TEST_F(FollowersTest, AGoalBelowTheProgressFillsTheBarOnlyAtTheNextLike)
{
    engine().settings().SetInt("GLP_Likes_Progress", 150);
    Build();
    Frames(1);
    EXPECT_EQ(manager->progressLevel(), 1);
    // The fill is not capped at 1, and loading it does not complete the level. The next like makes
    // 151, and all of them are paid.
    EXPECT_EQ(fill->Value(), 1.5f);
    likes().AddLike(1);
    EXPECT_EQ(manager->progressLevel(), 2);
    EXPECT_EQ(coins(), 151.0f);
}

TEST_F(FollowersTest, AnUpgradeAnnouncesTheSameGoalAgain)
{
    engine().settings().SetInt("ProgressLvl", 4);
    Build();
    Frames(1);
    Heard<float> goals(*goalChanged);
    // The raised index 3 plays no part in the goal, which stays at 4 times 100.
    upgradeIndex->Raise(3);
    EXPECT_EQ(goals.values, std::vector<float>{400.0f});
    EXPECT_EQ(goal->Value(), 400.0f);
}

TEST_F(FollowersTest, AGoalOfZeroCountsNoLikesAsEmptyAndAnyLikeAsFull)
{
    goalPerLevel->SetValue(0.0f);
    Build();
    Frames(1);
    // Zero likes over a goal of zero would be NaN in a plain division, so the empty case has to
    // come out as 0.
    EXPECT_EQ(fill->Value(), 0.0f);
    likes().AddLike(1);
    EXPECT_EQ(manager->progressLevel(), 2);
    EXPECT_EQ(coins(), 1.0f);
}

TEST_F(FollowersTest, LikesOfTheFirstFrameAreNotObservedBeforeItsEnd)
{
    Build();
    likes().AddLike(150);  // before the registration at the end of the first frame
    Frames(1);
    EXPECT_EQ(manager->progressLevel(), 1);
    // The 150 likes are counted in the fill, but their event came before the registration and is
    // not delivered late; otherwise the level would now be 2.
    EXPECT_EQ(fill->Value(), 1.5f);
}

}  // namespace
}  // namespace Zorvikon::Testing
