// The creator XP in the game: fed by the likes of every finished selfie and shown as "Lv N"
// with the level's XP; its badge revealed once at its level, with a banner, and there from
// the start in every later run.
#include <string>

#include "engine/saved_int64.h"
#include "engine/ui/text.h"
#include "game/creator_xp.h"
#include "game/likes.h"
#include "progression/behaviour_on_progression_level.h"
#include "progression/behaviour_progression.h"
#include "progression/data_level_progress_list.h"
#include "progression/view_progression.h"
#include "store/manager_store.h"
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
    // Finished selfies as the game raises them: the channel carries the used upgrade's
    // quantity, 0 for every upgrade past the first, whatever the selfie earned.
    void Selfies(int count)
    {
        for (int i = 0; i < count; ++i) scene.assets.selfieFinished->Raise(0.0f);
    }
    // Switches to the upgrade, which sets the likes per selfie. The game keeps later looks
    // locked until their turn; the XP does not care how a look was reached.
    void UseLook(const std::string& id)
    {
        Store::Manager_Store::ItemRef item = scene.store->GetItem(id, false);
        item->isUnlock = true;
        scene.store->BuyItemFree(item);
        scene.store->UseItem(item);
    }
    Progression::Behaviour_Progression& xp() { return *creator.xp.Get(); }
    std::string Shown(const Handle<Progression::View_Progression>& view) { return view->GetComponent<Text>()->text; }
    bool BadgeShown() { return creator.badge->ActiveSelf(); }
    float BadgeScale() { return creator.badge->transform().LocalScale().x; }
    // Whether the badge's banner is on screen or waiting (behind the game's own level-ups,
    // which the same likes bring); every popup is closed in turn to look.
    bool BadgeAnnounced()
    {
        bool announced = false;
        for (int shown = 0; shown < 8 && !host().ShownPopupTitle().empty(); ++shown) {
            announced = announced || host().ShownPopupTitle() == View_GLP_CreatorBadge::TITLE;
            host().ClosePopup();
        }
        return announced;
    }

    CreatorXp creator;
};

TEST_F(CreatorXpTest, EveryFinishedSelfieAddsItsLikesAndTheRowShowsTheLevelsXp)
{
    Launch();
    ASSERT_NE(xp().data(), nullptr) << "the authored thresholds";
    EXPECT_EQ(xp().data()->autoType, Progression::LevelProgressAutoType::DOUBLE);
    EXPECT_EQ(Shown(creator.level), "1");
    EXPECT_EQ(Shown(creator.amount), "0 / 20");

    Selfies(2);
    EXPECT_EQ(xp()._totalProgress, 2) << "the first upgrade's like a selfie";
    UseLook("look_3");
    ASSERT_EQ(scene.likes->likesOfItem(), 8);
    Selfies(3);
    EXPECT_EQ(xp()._totalProgress, 26) << "each selfie's likes, not the channel's value";
    EXPECT_EQ(Shown(creator.level), "2");
    EXPECT_EQ(Shown(creator.amount), "6 / 40");

    Frames(1);
    Launch();
    EXPECT_EQ(xp()._totalProgress, 26) << "kept across runs";
    EXPECT_EQ(Shown(creator.level), "2");
}

TEST_F(CreatorXpTest, TheBadgeIsRevealedOnceAtItsLevelAndStaysInLaterRuns)
{
    Launch();
    EXPECT_FALSE(BadgeShown());
    UseLook("look_7");  // 90 likes a selfie
    Selfies(2);         // 180 XP: level 4
    Frames(2);
    EXPECT_FALSE(BadgeShown());
    EXPECT_FALSE(BadgeAnnounced());

    Selfies(1);  // 270 XP: level 5
    Frames(1);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(BadgeScale(), 0.0f) << "it waits, unseen, under its banner";
    EXPECT_TRUE(BadgeAnnounced());
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(BadgeScale(), 1.0f) << "popped in once the banner was gone";
    const std::string key = creator.badgeReaction->SAVE_KEY();
    EXPECT_EQ(std::get<int>(device.Committed().at(key)), 1);

    Launch();
    EXPECT_TRUE(BadgeShown()) << "remembered";
    EXPECT_FALSE(BadgeAnnounced()) << "revealed once only";
    Selfies(5);
    Frames(3);
    EXPECT_FALSE(BadgeAnnounced());
}

TEST_F(CreatorXpTest, ALevelJumpedOverStillEarnsTheBadge)
{
    SetInt64(*device.Open(), "GLP_CreatorXP", 900);  // level 8, saved before the badge existed
    Launch();
    EXPECT_EQ(xp().progressLevel(), 8);
    EXPECT_TRUE(BadgeShown());
    EXPECT_TRUE(BadgeAnnounced());
}

}  // namespace
}  // namespace Zorvikon::Glowpost
