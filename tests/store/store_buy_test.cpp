// Buying store items with coins, gems, rewarded ads and for free.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "services/zorvik_ads.h"
#include "services/zorvik_analytics.h"
#include "tests/store/counting_view.h"
#include "tests/store/store_fixture.h"

namespace Zorvikon::Store::Testing {
namespace {

using Ads::ZorvikAds;
using Analytics::ZorvikAnalytics;
using BuyMode = Data_StoreSection::BuyMode;
using UseMode = Data_StoreSection::UseMode;

// Counts the store's purchase and failure events. The counters belong to the test object and
// outlive Restart, so tests that loop over several engines reset them by hand.
class StoreBuyTest : public StoreTest {
protected:
    // The section is called Shop and its id becomes ShopId, which is why saved keys here look like
    // hat_ShopId.
    Manager_Store& Store(std::vector<ItemDraft> items, float coins = 0, float gems = 0,
                         BuyMode buyMode = BuyMode::NonConsumable)
    {
        Manager_Store& store = CreateStore({MakeSection("Shop", std::move(items), buyMode)}, coins, gems);
        store.OnFailBuyItemEvents += [this] { ++fails; };
        store.OnBuyItemEvents += [this] { ++buys; };
        return store;
    }
    // If there is no parsable entry, parse throws and the test fails, so a missing entry is not
    // mistaken for a locked item.
    bool SavedUnlock(const std::string& key) { return nlohmann::json::parse(SavedEntry(key))["isUnlock"]; }

    int fails = 0;
    int buys = 0;
};

TEST_F(StoreBuyTest, APriceEqualToTheFundsIsEnough)
{
    for (Currencies currency : {Currencies::Coins, Currencies::Gems}) {
        Restart();
        buys = 0;
        // Both balances are 10 and the price is 10, so the chosen one drops to 0 while the other
        // stays. This catches a comparison that demands more than the price, and a payment from
        // the wrong balance.
        Manager_Store& store = Store({Draft("hat").Price(10).Currency(currency)}, 10, 10);
        store.BuyItem(store.GetItem("hat"));
        EXPECT_EQ(store.GetItem("hat")->quantity, 1.0f);
        bool coins = currency == Currencies::Coins;
        EXPECT_EQ(gameManager().coins, coins ? 0.0f : 10.0f);
        EXPECT_EQ(gameManager().gems, coins ? 10.0f : 0.0f);
        // The fallback of -1 separates a balance saved as 0 from one that was not saved at all.
        EXPECT_EQ(engine().settings().GetFloat(coins ? "coins" : "gems", -1), 0.0f);
        EXPECT_EQ(buys, 1);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Buy hat sucess."));
    }
}

TEST_F(StoreBuyTest, RefusedPurchasesChangeNothingAndSayWhy)
{
    struct Case {
        ItemDraft item;
        BuyMode buyMode;
        const char* reason;
    };
    // Each case breaks one condition against 10 coins and 10 gems. The rewarded and IAP rows show
    // that ownership and the lock are checked for items that cost neither coins nor gems.
    const Case cases[] = {
        {Draft("hat").Price(10.5f), BuyMode::Consumable, "Item hat is too expensive."},
        {Draft("hat").Price(11).Currency(Currencies::Gems), BuyMode::Consumable, "Item hat is too expensive."},
        {Draft("hat").Price(1).Quantity(1), BuyMode::NonConsumable,
         "Item hat is non-consumable (can only have 1)."},
        {Draft("hat").Currency(Currencies::Rewarded).Quantity(1), BuyMode::NonConsumable,
         "Item hat is non-consumable (can only have 1)."},
        {Draft("hat").Price(1).Locked(), BuyMode::Consumable, "Item hat is locked to buy."},
        {Draft("hat").Currency(Currencies::IAP).Locked(), BuyMode::Consumable,
         "Item hat is locked to buy."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Restart();
        fails = 0;
        buys = 0;
        Manager_Store& store = Store({c.item}, 10, 10, c.buyMode);
        auto hat = store.GetItem("hat");
        // Clearing the log just before the purchase makes the counts below exact: one line with
        // the reason and one with the refusal.
        log.Clear();
        store.BuyItem(hat);
        EXPECT_EQ(hat->quantity, c.item.quantity);
        EXPECT_EQ(gameManager().coins, 10.0f);
        EXPECT_EQ(gameManager().gems, 10.0f);
        EXPECT_EQ(fails, 1);
        EXPECT_EQ(buys, 0);
        EXPECT_EQ(log.Count(LogLevel::Warning, c.reason), 1u);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot buy hat"), 1u);
        // A refused purchase does not save, so the item has no entry yet.
        EXPECT_FALSE(engine().settings().HasKey("hat_ShopId"));
    }
}

TEST_F(StoreBuyTest, AConsumableIsBoughtAgainAndAgain)
{
    Manager_Store& store = Store({Draft("potion").Price(3)}, 7, 0, BuyMode::Consumable);
    auto potion = store.GetItem("potion");
    // 7 coins at 3 each go to 4, then to 1. The third attempt is refused and counts as the one
    // failure.
    store.BuyItem(potion);
    store.BuyItem(potion);
    store.BuyItem(potion);
    EXPECT_EQ(potion->quantity, 2.0f);
    EXPECT_EQ(gameManager().coins, 1.0f);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(nlohmann::json::parse(SavedEntry("potion_ShopId"))["quantity"], 2);
}

TEST_F(StoreBuyTest, TheCompletionRunsInItsFixedOrder)
{
    Manager_Store& store = Store({Draft("hat").Price(4)}, 10);
    auto hat = store.GetItem("hat");
    std::vector<std::string> journal;
    // Each handler records the state it sees, so the journal shows both the order of the calls and
    // what had already happened by then.
    hat->OnBuy += [&] {
        journal.push_back("OnBuy quantity=" + std::to_string(int(hat->quantity)) +
                          " coins=" + std::to_string(int(gameManager().coins)) +
                          " saved=" + std::to_string(engine().settings().HasKey("hat_ShopId")));
    };
    gameManager().OnUpdateCoins.Subscribe([&] {
        journal.push_back("coins saved=" + std::to_string(engine().settings().HasKey("hat_ShopId")));
    });
    ZorvikAnalytics::OnRegisterEvent() += [&](const std::string& event) {
        journal.push_back(event + " coins=" + std::to_string(int(gameManager().coins)));
    };
    store.OnBuyItemEvents += [&] { journal.push_back("bought"); };
    store.BuyItem(hat);
    // The quantity is raised first, and OnBuy runs while the coins are still 10 and nothing is
    // saved. The items are saved before the coin update is announced, the analytics event sees the
    // 6 coins left, and OnBuyItemEvents comes last. Handlers may depend on this order.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnBuy quantity=1 coins=10 saved=0", "coins saved=1",
                                                 "PurchaseItem:hat coins=6", "bought"}));
    // Buying does not select the item; that takes a separate UseItem.
    EXPECT_FALSE(hat->isSelected);
    EXPECT_EQ(engine().settings().GetFloat("coins"), 6.0f);
}

TEST_F(StoreBuyTest, AFreePurchaseRefundsInTheItemsOwnCurrency)
{
    for (Currencies currency : {Currencies::Coins, Currencies::Gems, Currencies::IAP, Currencies::Rewarded}) {
        SCOPED_TRACE(static_cast<int>(currency));
        Restart();
        buys = 0;
        // Locked and already owned: a free purchase asks nothing.
        auto section = MakeSection("Shop", {Draft("hat").Price(5).Currency(currency).Quantity(1).Locked().Id("h1")});
        // The price of 5 exceeds both balances, so an ordinary purchase would be refused. Coins
        // and gems must end at 2 and 3 whatever the currency, which shows that the refund equals
        // the charge and is not paid into the wrong balance.
        Manager_Store& store = CreateStore({section}, 2, 3);
        store.OnBuyItemEvents += [this] { ++buys; };
        store.BuyItemFree(section->items[0]);  // the authored item, resolved by id
        // The runtime copy goes from 1 to 2 even though the section is non-consumable, while the
        // authored item passed in keeps its 1.
        EXPECT_EQ(store.GetItem("h1", false)->quantity, 2.0f);
        EXPECT_EQ(section->items[0]->quantity, 1.0f);
        EXPECT_EQ(gameManager().coins, 2.0f);
        EXPECT_EQ(gameManager().gems, 3.0f);
        EXPECT_EQ(buys, 1);
    }
}

TEST_F(StoreBuyTest, AFreePurchaseOfAnUnknownItemIsALoggedSkip)
{
    Manager_Store& store = Store({Draft("hat")});
    // The stranger belongs to no section. Its id defaults to its name, which is the ghost in the
    // warning.
    auto stranger = MakeItem(Draft("ghost"));
    store.BuyItemFree(stranger);
    // Null is accepted by both calls and leads to no purchase.
    store.BuyItemFree(nullptr);
    store.BuyItem(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot buy for free: the store has no item with id ghost."));
    EXPECT_EQ(buys, 0);
}

TEST_F(StoreBuyTest, ARewardedPurchaseLocksTheItemUntilTheAdEnds)
{
    Manager_Store& store = Store({Draft("chest").Currency(Currencies::Rewarded), Draft("hat").Price(1)}, 5);
    CountingView& view = engine().CreateObject("View").AddComponent<CountingView>();
    store.itemViews.push_back(&view);
    int shown = 0;
    ZorvikAds::ShowRewarded() += [&] { ++shown; };
    bool othersCalled = false;
    // A handler already present on the reward event is replaced by the purchase, not added to, so
    // this one must not run when the ad ends.
    ZorvikAds::OnEarnRewarded() += [&] { othersCalled = true; };
    auto chest = store.GetItem("chest");

    store.BuyItem(chest);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(chest->isUnlock);
    // Locking the chest refreshes the views once. The refused attempts and the hat's purchase add
    // nothing, so the count only reaches 2 with the reward.
    EXPECT_EQ(view.updates, 1);
    store.BuyItem(chest);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Item chest is locked to buy."));
    store.UseItem(chest);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot use item chest, it`s locked."));
    // The refused use raises OnFailBuyItemEvents just as the refused purchase does, hence 2.
    EXPECT_EQ(fails, 2);
    // Another purchase saves every item meanwhile, but never the ad's temporary lock.
    store.BuyItem(store.GetItem("hat"));
    // The live chest is locked at this point but its entry says unlocked.
    EXPECT_TRUE(SavedUnlock("chest_ShopId"));

    ZorvikAds::OnEarnRewarded().Invoke();
    EXPECT_FALSE(othersCalled);
    EXPECT_TRUE(chest->isUnlock);
    EXPECT_EQ(chest->quantity, 1.0f);
    EXPECT_EQ(view.updates, 2);
    EXPECT_EQ(buys, 2);
    // Both handlers are removed once the ad has ended, so a second event could not grant the item
    // again.
    EXPECT_TRUE(ZorvikAds::OnEarnRewarded().IsEmpty());
    EXPECT_TRUE(ZorvikAds::OnFailRewarded().IsEmpty());
    EXPECT_EQ(nlohmann::json::parse(SavedEntry("chest_ShopId"))["quantity"], 1);
    // Only the hat was paid for: 5 - 1 = 4.
    EXPECT_EQ(gameManager().coins, 4.0f);
}

TEST_F(StoreBuyTest, AFailedAdUnlocksTheItemAndReportsTheFailure)
{
    Manager_Store& store = Store({Draft("chest").Currency(Currencies::Rewarded)});
    // An empty handler is enough to count as an ad implementation. Without it the store would
    // grant the reward by itself after a second, and the test could not decide how the ad ends.
    ZorvikAds::ShowRewarded() += [] {};
    auto chest = store.GetItem("chest");
    store.BuyItem(chest);
    ZorvikAds::OnFailRewarded().Invoke();
    EXPECT_TRUE(chest->isUnlock);
    EXPECT_EQ(chest->quantity, 0.0f);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(buys, 0);
    EXPECT_TRUE(ZorvikAds::OnEarnRewarded().IsEmpty());
    // The chest's lock is released and its entry is readable after the failure, although no
    // purchase was completed.
    EXPECT_TRUE(SavedUnlock("chest_ShopId"));
}

TEST_F(StoreBuyTest, WithoutAnAdImplementationTheRewardComesAfterOneSecond)
{
    Manager_Store& store = Store({Draft("chest").Currency(Currencies::Rewarded)});
    auto chest = store.GetItem("chest");
    store.BuyItem(chest);
    // The first frame stops just short of one second and the second completes it, so the chest
    // must stay locked until then.
    Frames(1, 0.99f);
    EXPECT_EQ(chest->quantity, 0.0f);
    EXPECT_FALSE(chest->isUnlock);
    Frames(1, 0.01f);
    EXPECT_EQ(chest->quantity, 1.0f);
    EXPECT_TRUE(chest->isUnlock);
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "No rewarded action set (possible missing ad implementation), calling success"),
              1u);
}

TEST_F(StoreBuyTest, ANewerRewardedPurchaseReleasesTheOneItReplaces)
{
    Manager_Store& store = Store({Draft("chest").Currency(Currencies::Rewarded),
                                  Draft("box").Currency(Currencies::Rewarded)});
    ZorvikAds::ShowRewarded() += [] {};
    auto chest = store.GetItem("chest");
    auto box = store.GetItem("box");
    store.BuyItem(chest);
    // Only one rewarded purchase can be pending. Starting the box unlocks the chest without
    // granting it, and the ad's reward then goes to the box alone.
    store.BuyItem(box);
    EXPECT_TRUE(chest->isUnlock);
    EXPECT_FALSE(box->isUnlock);
    ZorvikAds::OnEarnRewarded().Invoke();
    EXPECT_EQ(chest->quantity, 0.0f);
    EXPECT_EQ(box->quantity, 1.0f);
    EXPECT_TRUE(box->isUnlock);
}

TEST_F(StoreBuyTest, ARestartNeverFindsAnItemLockedByAnUnfinishedAd)
{
    UseSettingsFile();
    auto catalogue = [] { return std::vector{MakeSection("Shop", {Draft("chest").Currency(Currencies::Rewarded)})}; };
    Manager_Store& store = CreateStore(catalogue());
    ZorvikAds::ShowRewarded() += [] {};
    store.BuyItem(store.GetItem("chest"));
    // Saving explicitly while the ad is pending is the risky moment: written as it stands, the
    // lock would remain after the restart with no ad left to release it.
    store.SaveItensState();
    Frames(1);

    RestartKeepingSettings();
    EXPECT_TRUE(CreateStore(catalogue()).GetItem("chest")->isUnlock);
}

TEST_F(StoreBuyTest, AnAdEndingAfterTheStoreIsGoneDoesNothing)
{
    Manager_Store& store = Store({Draft("chest").Currency(Currencies::Rewarded)});
    ZorvikAds::ShowRewarded() += [] {};
    store.BuyItem(store.GetItem("chest"));
    engine().Destroy(store.object());
    Frames(1);
    // Both endings are raised after the store has been destroyed. Callbacks that still reached it
    // would touch a dead object, and the counters show that neither event came through.
    ZorvikAds::OnEarnRewarded().Invoke();
    ZorvikAds::OnFailRewarded().Invoke();
    EXPECT_EQ(buys, 0);
    EXPECT_EQ(fails, 0);
}

}  // namespace
}  // namespace Zorvikon::Store::Testing
