// The creator XP in the game: fed by the likes of every finished selfie and shown as "Lv N"
// with the level's XP; its badge revealed once at its level, with a banner, and there from
// the start in every later run.
#include <cmath>
#include <string>

#include "engine/saved_int64.h"
#include "engine/ui/text.h"
#include "game/creator_xp.h"
#include "progression/behaviour_on_progression_level.h"
#include "progression/behaviour_progression.h"
#include "progression/data_level_progress_list.h"
#include "progression/view_progression.h"
#include "tests/game/rewards_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

class CreatorXpTest : public GlowpostRewardsTest {
protected:
    // A run with the creator XP instead of the rewards, past the delivery of its level.
    void Launch()
    {
        GlowpostRewardsTest::Launch([this](Engine& built) { creator = BuildCreatorXp(built, scene, screen); });
        Frames(1);
    }
    void Selfie(float likes) { scene.assets.selfieFinished->Raise(likes); }
    Progression::Behaviour_Progression& xp() { return *creator.xp.Get(); }
    std::string Shown(const Handle<Progression::View_Progression>& view) { return view->GetComponent<Text>()->text; }
    bool BadgeShown() { return creator.badge->ActiveSelf(); }
    std::string Popup() { return screen.panels->ShownPopupTitle(); }

    CreatorXp creator;
};

TEST_F(CreatorXpTest, EveryFinishedSelfieAddsItsLikesAndTheRowShowsTheLevelsXp)
{
    Launch();
    ASSERT_NE(xp().data(), nullptr) << "the authored thresholds";
    EXPECT_EQ(xp().data()->autoType, Progression::LevelProgressAutoType::DOUBLE);
    EXPECT_EQ(Shown(creator.level), "1");
    EXPECT_EQ(Shown(creator.amount), "0 / 20");

    for (float likes : {4.0f, 0.0f, -3.0f, std::nanf(""), 18.0f}) Selfie(likes);
    EXPECT_EQ(xp()._totalProgress, 22) << "nothing for a selfie that earned nothing";
    EXPECT_EQ(Shown(creator.level), "2");
    EXPECT_EQ(Shown(creator.amount), "2 / 40");

    Frames(1);
    Launch();
    EXPECT_EQ(xp()._totalProgress, 22) << "kept across runs";
    EXPECT_EQ(Shown(creator.level), "2");
}

TEST_F(CreatorXpTest, TheBadgeIsRevealedOnceAtItsLevelAndStaysInLaterRuns)
{
    Launch();
    EXPECT_FALSE(BadgeShown());
    Selfie(199.0f);  // level 4
    Frames(2);
    EXPECT_FALSE(BadgeShown());
    EXPECT_TRUE(Popup().empty());

    Selfie(1.0f);  // 200 XP: level 5
    Frames(1);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(Popup(), View_GLP_CreatorBadge::TITLE);
    Frames(1);
    const std::string key = creator.badgeReaction->SAVE_KEY();
    EXPECT_EQ(std::get<int>(device.Committed().at(key)), 1);

    Launch();
    EXPECT_TRUE(BadgeShown()) << "remembered";
    EXPECT_TRUE(Popup().empty()) << "revealed once only";
    Selfie(500.0f);
    Frames(3);
    EXPECT_TRUE(Popup().empty());
}

TEST_F(CreatorXpTest, ALevelJumpedOverStillEarnsTheBadge)
{
    SetInt64(*device.Open(), "GLP_CreatorXP", 900);  // level 8, saved before the badge existed
    Launch();
    EXPECT_EQ(xp().progressLevel(), 8);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(Popup(), View_GLP_CreatorBadge::TITLE);
}

}  // namespace
}  // namespace Zorvikon::Glowpost
