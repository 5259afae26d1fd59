// Collectables: paying each counter, saving coins and gems but never score, the tag
// filter, going away or hiding, never paying twice in a step; pickups that fly to the
// player once in range.
#include "blocks/behaviour_collectable.h"
#include "blocks/behaviour_player_attract.h"
#include "core/game_manager.h"
#include "tests/blocks/blocks_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// Pickups pay a GameManager when a body enters their trigger box, and the fixture counts the
// events that follow. A test builds a pickup, sets its fields, moves a body in with Enter and runs
// Steps so that the physics reports the contact. The same fixture serves the pickup that flies to
// the player, which is driven by Frames and needs the player set on the GameManager.
class CollectableTest : public BlocksTest {
protected:
    CollectableTest()
    {
        // All three events share one count, so a count of 1 also shows that no other counter
        // reported a change.
        game.OnUpdateScore.Subscribe([this] { ++updates; });
        game.OnUpdateCoins.Subscribe([this] { ++updates; });
        game.OnUpdateGems.Subscribe([this] { ++updates; });
    }
    Behaviour_Collectable& Pickup(CollectableType type, int amount)
    {
        auto& pickup = TriggerBox("pickup").object().AddComponent<Behaviour_Collectable>();
        pickup._collectableType = type;
        pickup.SetAmount(amount);
        pickup.OnCollect.AddAuthored([this] { ++collected; });
        return pickup;
    }

    // A member initializer, so the manager exists before the constructor's body subscribes to it
    // and before any pickup is made.
    GameManager& game = engine().CreateObject("Game").AddComponent<GameManager>();
    int updates = 0;
    int collected = 0;
};

TEST_F(CollectableTest, EachKindPaysItsCounterAndOnlyCoinsAndGemsAreSaved)
{
    struct Case {
        CollectableType type;
        // A pointer to the member lets one loop read whichever counter the case is about.
        float GameManager::*counter;
        std::string_view key;  // written when saved; empty: never
    };
    const Case cases[] = {
        {CollectableType::Coin, &GameManager::coins, GameManager::COINS_KEY},
        {CollectableType::Gem, &GameManager::gems, GameManager::GEMS_KEY},
        {CollectableType::Score, &GameManager::score, {}},
    };
    for (const Case& test : cases) {
        Behaviour_Collectable& pickup = Pickup(test.type, 5);
        pickup._save = true;
        // The pickup may be gone after the step, when a plain reference could no longer be used;
        // the handle can still be asked.
        const Handle<Object> held(pickup.object());
        Object& player = Mover("player");
        Steps(1);
        const float before = game.*test.counter;
        // Listeners add up over the cases, so the counts start again just before the entry being
        // measured.
        updates = collected = 0;
        Enter(player);
        Steps(1);
        EXPECT_FLOAT_EQ(game.*test.counter, before + 5.0f) << static_cast<int>(test.type);
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(collected, 1);
        EXPECT_TRUE(!held || held->IsPendingDestroy()) << "it went away";
        // The score has no key although its pickup has _save set as well; the check after the loop
        // makes sure none was written.
        if (!test.key.empty()) {
            EXPECT_FLOAT_EQ(engine().settings().GetFloat(test.key), before + 5.0f);
        }
        // The player goes before the next pickup is made in the same way, or it could already be
        // standing inside it.
        engine().Destroy(player);
        Steps(1);
    }
    EXPECT_FALSE(engine().settings().HasKey("score"));
}

TEST_F(CollectableTest, OnlyTheTaggedCollectAndAHiddenOneStaysHidden)
{
    Behaviour_Collectable& pickup = Pickup(CollectableType::Coin, 1);
    pickup._collisionTag = "Player";
    pickup._destroyAfterCollect = false;
    pickup._disableAfterCollect = true;
    Object& stranger = Mover("stranger", {0, 10, 0}, 0, "Enemy");
    Object& player = Mover("player", {0, 20, 0}, 0, "Player");
    Steps(1);
    Enter(stranger);
    Steps(1);
    EXPECT_EQ(collected, 0);
    Enter(player);
    Steps(1);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(pickup.object().ActiveSelf());
    EXPECT_FALSE(pickup.object().IsPendingDestroy());
    // Called directly, without a contact, so it is Collect itself that must refuse a hidden
    // pickup.
    pickup.Collect();  // hidden: it pays nothing more
    EXPECT_FLOAT_EQ(game.coins, 1.0f);
}

TEST_F(CollectableTest, APlayerOfTwoCollidersTakesACoinOnceAndAStayingCoinPaysEachTime)
{
    const Handle<Object> coin(Pickup(CollectableType::Coin, 1).object());
    Object& player = Mover("player");
    // The local position puts the second collider 0.3 beside the player wherever the player moves,
    // so both reach the coin in the same step.
    Add("second collider", {0.3f, 0, 0}, &player).transform().SetLocalPosition({0.3f, 0, 0});
    Steps(1);
    Enter(player);
    Steps(1);
    EXPECT_FLOAT_EQ(game.coins, 1.0f) << "both colliders entered in one step";
    EXPECT_TRUE(!coin || coin->IsPendingDestroy());

    Behaviour_Collectable& fountain = Pickup(CollectableType::Coin, 2);
    fountain._destroyAfterCollect = false;
    // The player is still where the coin was, so it steps out first and each visit begins with an
    // entry.
    Leave(player);
    Steps(1);
    for (int visit = 0; visit < 3; ++visit) {
        Enter(player);
        Steps(2);
        Leave(player);
        Steps(2);
    }
    // At least 7: 1 from the coin and 2 for each of three visits. More is accepted, as the player
    // has two colliders.
    EXPECT_GE(game.coins, 1.0f + 3 * 2.0f);
}

using AttractTest = CollectableTest;

TEST_F(AttractTest, APickupFliesToThePlayerOnceInRangeAndFollowsIt)
{
    Object& player = engine().CreateObject("player");
    game.SetPlayer(&player.transform());
    Object& pickup = engine().CreateObject("magnet coin");
    pickup.transform().SetPosition({4, 0, 0});
    auto& attract = pickup.AddComponent<ZorvikBase::Common::Scripts::Behaviours::Behaviour_PlayerAttract>();
    attract._range = 3.0f;
    attract._speed = 6.0f;
    Frames(30);
    EXPECT_FALSE(attract.IsMoving()) << "4 units away, out of range";
    EXPECT_EQ(pickup.transform().Position(), glm::vec3(4, 0, 0));

    player.transform().SetPosition({1, 0, 0});  // 3 away: in range, at the bound
    Frames(7);
    EXPECT_TRUE(attract.IsMoving()) << "seen within 0.1 s";
    const glm::vec3 start = pickup.transform().Position();
    Frames(1);
    // Measured once it is already moving, so one frame covers speed times frame time in full.
    EXPECT_NEAR(glm::distance(start, pickup.transform().Position()), 6.0f * kFrameSeconds, 1e-4f);

    player.transform().SetPosition({1, 0, 30});  // far away now: it keeps following
    // The 30 units take about 5 seconds at speed 6. They are ten times the range, which therefore
    // matters only for starting to move.
    Frames(600);
    ExpectNear(pickup.transform().Position(), {1, 0, 30});
}

}  // namespace
}  // namespace Zorvikon::Testing
