// Likes and money: adding and removing likes, the conversion into coins, the likes table
// fed by the store's used items, saturation, and the forwarding of coin changes.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "game/currencies.h"
#include "game/likes.h"
#include "store/manager_store.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::LikesPerItem;
using Glowpost::Manager_GLP_Currencies;
using Glowpost::Manager_GLP_Likes;
using Store::Data_StoreSection;
using Store::Manager_Store;

// Runs the likes manager, the currencies manager, the store and the GameManager together, joined
// by channels the fixture owns. A test raises selfieFinished or conversionRequest, or uses a store
// item, and then reads counts, coins, saved settings and the channels raised in answer. Saved
// values have to be in the settings before Build, because the managers take their starting state
// from them. The item used last in the store decides how many likes a selfie adds.
class LikesTest : public EngineTest {
protected:
    LikesTest()
    {
        section->_name = "Upgrades";
        section->id = "upgrades";
        // look_1 costs 10 and look_2 costs 30, so tests put enough coins in the settings before
        // buying. The item no_row is left out of the likes table in Build on purpose, to show what
        // using an unlisted item does.
        section->items = {MakeItem("look_0", 1.0f), MakeItem("look_1", 0.0f, 10.0f), MakeItem("look_2", 0.0f, 30.0f),
                          MakeItem("no_row", 0.0f, 5.0f)};
    }

    void Build(bool autoResetProgress = true)
    {
        // The channels, sections and table are all assigned while the scope is open, so the
        // managers are completely wired by the time Build returns.
        Engine::BuildScope scope(engine());
        engine().CreateObject("Game Manager").AddComponent<GameManager>();
        engine().CreateObject("Store").AddComponent<Manager_Store>().sections = {section};
        auto& likes = engine().CreateObject("Likes").AddComponent<Manager_GLP_Likes>();
        likes._autoResetProgress = autoResetProgress;
        likes._itemLikesSetup = {{section->items[0], 1}, {section->items[1], 3}, {section->items[2], 8}};
        likes.OnConversionButtonDown = conversionRequest;
        likes.OnLikeButtomDown = selfieFinished;
        likes.OnAddLike = likesAdded;
        likes.OnRemoveLike = likesRemoved;
        likes.OnConversionEnd = conversionEnd;
        auto& currencies = engine().CreateObject("Currencies").AddComponent<Manager_GLP_Currencies>();
        currencies.OnAddMoney = moneyChanged;
    }

    // The instances are looked up for the current engine on each call, so these accessors still
    // work after Restart, where a stored reference would not.
    Manager_GLP_Likes& likes() { return *Manager_GLP_Likes::instance.Get(engine()); }
    Manager_Store& store() { return *Manager_Store::instance.Get(engine()); }
    GameManager& gameManager() { return *GameManager::instance.Get(engine()); }

    // Buys (when not owned) and uses an upgrade, as the upgrade button does.
    void BuyAndUse(const std::string& id)
    {
        Manager_Store::ItemRef item = store().GetItem(id, false);
        if (item->quantity == 0.0f) store().BuyItem(item);
        store().UseItem(item);
    }

    std::shared_ptr<Data_StoreSection> section = std::make_shared<Data_StoreSection>();
    std::shared_ptr<VoidChannel> conversionRequest = std::make_shared<VoidChannel>("conversion request");
    std::shared_ptr<FloatChannel> selfieFinished = std::make_shared<FloatChannel>("selfie finished", 0);
    std::shared_ptr<FloatChannel> likesAdded = std::make_shared<FloatChannel>("likes added", 0);
    std::shared_ptr<FloatChannel> likesRemoved = std::make_shared<FloatChannel>("likes removed", 0);
    std::shared_ptr<VoidChannel> conversionEnd = std::make_shared<VoidChannel>("conversion end");
    std::shared_ptr<FloatChannel> moneyChanged = std::make_shared<FloatChannel>("money changed");
};

TEST_F(LikesTest, WithoutSavedEntriesEverythingStartsFromTheBeginning)
{
    Build();
    Frames(1);
    EXPECT_EQ(likes().totalLikes(), 0);
    EXPECT_EQ(likes().progressLikes(), 0);
    EXPECT_EQ(likes().likesOfItem(), 1);
}

TEST_F(LikesTest, AFinishedSelfieAddsTheLikesPerSelfieWhateverItCarries)
{
    engine().settings().SetFloat("coins", 10.0f);
    Build();
    Frames(1);
    BuyAndUse("look_1");
    ASSERT_EQ(likes().likesOfItem(), 3);
    Heard<float> added(*likesAdded);

    // The 99.5 is a decoy: the 3 likes come from look_1's row in the table, not from the value
    // raised.
    selfieFinished->Raise(99.5f);

    EXPECT_EQ(likes().totalLikes(), 3);
    EXPECT_EQ(likes().progressLikes(), 3);
    EXPECT_EQ(added.raises, 1);
    EXPECT_TRUE(added.values.empty());  // raised without a value
    EXPECT_EQ(engine().settings().GetInt("GLP_Likes"), 3);
    EXPECT_EQ(engine().settings().GetInt("GLP_Likes_Progress"), 3);
}

TEST_F(LikesTest, RemovingLikesNeverGoesBelowZero)
{
    struct Case {
        int total, progress, removed;
        int totalAfter, progressAfter, raises;
    };
    // With 4 total and 2 in progress, removing 10 stops both at 0. With 10 and 3, removing 4
    // leaves 6 and stops progress at 0. A total of 0 makes the call do nothing: no raise, and in
    // the last case the progress of 7 survives although 5 were to be removed.
    for (const Case c : {Case{4, 2, 10, 0, 0, 1}, Case{10, 3, 4, 6, 0, 1}, Case{0, 0, 5, 0, 0, 0}, Case{0, 7, 5, 0, 7, 0}}) {
        // Gives each case an engine of its own, so the counts saved by the case before do not leak
        // in.
        Restart();
        engine().settings().SetInt("GLP_Likes", c.total);
        engine().settings().SetInt("GLP_Likes_Progress", c.progress);
        Build();
        Heard<float> removed(*likesRemoved);
        likes().RemoveLike(c.removed);
        EXPECT_EQ(likes().totalLikes(), c.totalAfter) << c.total << " - " << c.removed;
        EXPECT_EQ(likes().progressLikes(), c.progressAfter) << c.total << " - " << c.removed;
        EXPECT_EQ(removed.raises, c.raises) << c.total << " - " << c.removed;
        EXPECT_EQ(engine().settings().GetInt("GLP_Likes"), c.totalAfter);
    }
}

// One progress like pays one coin, so 250 likes become 250 coins. Had the reset come first, the
// payout would be 0.
TEST_F(LikesTest, AConversionPaysTheProgressLikesOutBeforeResettingThem)
{
    engine().settings().SetInt("GLP_Likes_Progress", 250);
    Build();
    Frames(1);
    Heard<void> ended(*conversionEnd);
    conversionRequest->Raise();
    EXPECT_EQ(gameManager().coins, 250.0f);
    EXPECT_EQ(engine().settings().GetFloat("coins"), 250.0f);
    EXPECT_EQ(ended.raises, 1);
    EXPECT_EQ(likes().progressLikes(), 0);
    // Reset, not saved: the save of the like that caused the level-up stores it.
    EXPECT_EQ(engine().settings().GetInt("GLP_Likes_Progress"), 250);
}

// With _autoResetProgress off the progress stays at 250, so two requests pay 250 each and the
// coins reach 500.
TEST_F(LikesTest, WithoutAutomaticResetTheNextConversionPaysTheSameLikesAgain)
{
    engine().settings().SetInt("GLP_Likes_Progress", 250);
    Build(false);
    Frames(1);
    conversionRequest->Raise();
    conversionRequest->Raise();
    EXPECT_EQ(likes().progressLikes(), 250);
    EXPECT_EQ(gameManager().coins, 500.0f);
}

TEST_F(LikesTest, TheLikesTableFollowsTheUsedItems)
{
    engine().settings().SetFloat("coins", 100.0f);
    Build();
    Frames(1);
    BuyAndUse("look_2");
    EXPECT_EQ(likes().likesOfItem(), 8);
    // Using an item without a row keeps the last amount, 8, although looking that item up directly
    // answers 0. The lookup also minds case, so "LOOK_1" finds nothing.
    BuyAndUse("no_row");
    EXPECT_EQ(likes().likesOfItem(), 8);
    EXPECT_EQ(likes().GetLikeAmountFromItem("look_1"), 3);
    EXPECT_EQ(likes().GetLikeAmountFromItem("no_row"), 0);
    EXPECT_EQ(likes().GetLikeAmountFromItem("LOOK_1"), 0);
}

TEST_F(LikesTest, TheSavedSelectionRestoresTheLikesPerSelfieAtTheEndOfTheFirstFrame)
{
    KeptSettings kept;
    Restart(kept.Open());
    engine().settings().SetFloat("coins", 10.0f);
    Build();
    Frames(1);
    BuyAndUse("look_1");
    Frames(1);

    Restart(kept.Open());
    Build();
    // Right after Build the amount is still the starting 1. The saved selection is replayed during
    // the first frame, so code that needs the restored amount has to wait for that frame to end.
    EXPECT_EQ(likes().likesOfItem(), 1);
    Frames(1);
    EXPECT_EQ(likes().likesOfItem(), 3);
    Restart();  // closes the kept file before it is removed
}

TEST_F(LikesTest, CountsStopAtTheLargestValue)
{
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    // Adding 5 to largest - 2 would overflow a 32-bit integer, so both counts have to stop at the
    // limit instead of wrapping to a negative number.
    engine().settings().SetInt("GLP_Likes", largest - 2);
    engine().settings().SetInt("GLP_Likes_Progress", largest - 1);
    Build();
    likes().AddLike(5);
    EXPECT_EQ(likes().totalLikes(), largest);
    EXPECT_EQ(likes().progressLikes(), largest);
    // A negative amount must not turn into an addition. The smallest value is the hardest case,
    // since its negation does not fit in the type.
    likes().RemoveLike(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(likes().totalLikes(), largest);
}

TEST_F(LikesTest, ADisabledManagerHearsNoSelfieAndNoUsedItem)
{
    engine().settings().SetFloat("coins", 10.0f);
    Build();
    Frames(1);
    likes().SetEnabled(false);
    selfieFinished->Raise(1.0f);
    BuyAndUse("look_1");
    EXPECT_EQ(likes().totalLikes(), 0);
    EXPECT_EQ(likes().likesOfItem(), 1);
    // Events missed while disabled are not made up for: look_1 was used in the meantime, yet the
    // next selfie still adds 1 like and not 3.
    likes().SetEnabled(true);
    selfieFinished->Raise(1.0f);
    EXPECT_EQ(likes().totalLikes(), 1);
}

TEST_F(LikesTest, ARowWithoutAnItemIsPassedOverWithAWarning)
{
    Build();
    // The empty row goes in front, so the search for look_1 has to step over it to reach the row
    // with 3.
    likes()._itemLikesSetup.insert(likes()._itemLikesSetup.begin(), LikesPerItem{nullptr, 99});
    EXPECT_EQ(likes().GetLikeAmountFromItem("look_1"), 3);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "names no item"), 1u);
}

TEST_F(LikesTest, EveryCoinChangeIsForwardedWithZeroEitherWay)
{
    engine().settings().SetFloat("coins", 10.0f);
    Build();
    Frames(1);
    Heard<float> money(*moneyChanged);
    gameManager().AddCoins(4.0f);
    BuyAndUse("look_1");  // spends 10
    // One gain and one purchase give two raises, both carrying 0: the channel says that the coins
    // changed, not by how much. Listeners have to read the balance themselves.
    EXPECT_EQ(money.values, (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(LikesTest, ASecondCurrenciesManagerRemovesItself)
{
    Build();
    Frames(1);
    Manager_GLP_Currencies* first = Manager_GLP_Currencies::instance.Get(engine());
    auto& second = engine().CreateObject("More Currencies").AddComponent<Manager_GLP_Currencies>();
    // Both managers share one channel, so a duplicate that still listened would show up as a
    // second value for the single AddCoins below.
    second.OnAddMoney = moneyChanged;
    Frames(1);
    EXPECT_EQ(Manager_GLP_Currencies::instance.Get(engine()), first);
    EXPECT_EQ(engine().FindComponentsOfType<Manager_GLP_Currencies>().size(), 1u);
    Heard<float> money(*moneyChanged);
    gameManager().AddCoins(1.0f);
    EXPECT_EQ(money.values.size(), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
