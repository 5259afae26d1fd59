// Item views: the state each item shows, its texts and icons by currency, when they are
// refreshed, and views that go away while the store lives on.
#include <string>
#include <vector>

#include "services/zorvik_ads.h"
#include "store/manager_store.h"
#include "tests/store/store_view_fixture.h"

namespace Zorvikon::Store::Testing {
namespace {

using Ads::ZorvikAds;

TEST_F(StoreViewTest, EachItemShowsTheStateOfItsModeAlone)
{
    struct Case {
        ItemDraft item;
        float coins;
        float gems;
        const char* state;
    };
    // The cases fix the order of precedence: locked wins over in use, in use over owned, and owned
    // over the price, which is why 500 with no coins still shows "Select" or "Selectable". For the
    // rest only the item's own currency counts, and a balance equal to the price is enough: 99
    // coins against 100 stay "Lock" even with 1000 gems, while 100 coins give "Buyable". In-app
    // and rewarded items ignore both balances.
    const Case cases[] = {
        {Draft("locked").Locked(), 100, 100, "Lock"},
        {Draft("locked in use").Locked().Selected().Quantity(1), 100, 100, "Lock"},
        {Draft("in use").Selected().Quantity(1).Price(500), 0, 0, "Select"},
        {Draft("owned").Quantity(2).Price(500), 0, 0, "Selectable"},
        {Draft("coins below").Price(100), 99, 1000, "Lock"},
        {Draft("coins equal").Price(100), 100, 0, "Buyable"},
        {Draft("coins above").Price(100), 101, 0, "Buyable"},
        {Draft("gems below").Price(100).Currency(Currencies::Gems), 1000, 99, "Lock"},
        {Draft("gems equal").Price(100).Currency(Currencies::Gems), 0, 100, "Buyable"},
        {Draft("gems above").Price(100).Currency(Currencies::Gems), 0, 101, "Buyable"},
        {Draft("in-app").Price(100).Currency(Currencies::IAP), 0, 0, "Buyable"},
        {Draft("rewarded").Price(100).Currency(Currencies::Rewarded), 0, 0, "Buyable"},
    };
    for (const Case& test : cases) {
        // Each case needs its own engine and store; otherwise the lookup by instance below could
        // meet the store of the case before.
        Restart();
        ViewedStore({test.item}, test.coins, test.gems);
        Frames(1);  // the views are made on the store's first frame and resolved at its end
        ShownView shown = ViewOf(test.item.name);
        ASSERT_NE(shown.view, nullptr) << test.item.name;
        EXPECT_EQ(shown.ActiveState(), test.state) << test.item.name;
        // The view must hold the store's item, the one that purchases change, and not merely an
        // equal copy.
        EXPECT_EQ(shown.view->item, Manager_Store::instance.Get(engine())->GetItem(test.item.name)) << test.item.name;
    }
}

TEST_F(StoreViewTest, PricesQuantitiesAndIconsFollowTheCurrency)
{
    struct Case {
        ItemDraft item;
        const char* price;
        const char* icon;  // empty: no icon shown
    };
    // Large prices are shortened to one decimal, so 12345 becomes 12.345 thousand and reads
    // "12.3K", while 2.5 keeps its fraction. A rewarded item shows a word instead of its 40, and
    // an in-app item leaves the authored text alone.
    const Case cases[] = {
        {Draft("coins").Price(150).Quantity(3), "150", "coin"},
        {Draft("half").Price(2.5f), "2.5", "coin"},
        {Draft("dear").Price(12345), "12.3K", "coin"},
        {Draft("gems").Price(40).Currency(Currencies::Gems), "40", "gem"},
        {Draft("ad").Price(40).Currency(Currencies::Rewarded), "Claim", "ad"},
        {Draft("pack").Price(40).Currency(Currencies::IAP), kAuthoredPrice, ""},
    };
    std::vector<ItemDraft> items;
    for (const Case& test : cases) items.push_back(test.item);
    // All six items share one store and one section, so differences in text and icon can only come
    // from the items themselves.
    ViewedStore(items, 1000, 1000, Data_StoreSection::BuyMode::Consumable);
    Frames(1);
    for (const Case& test : cases) {
        ShownView shown = ViewOf(test.item.name);
        ASSERT_NE(shown.view, nullptr) << test.item.name;
        EXPECT_EQ(shown.Price(), test.price) << test.item.name;
        EXPECT_EQ(shown.CurrencyIcon().sprite, test.icon) << test.item.name;
        // The first character tells whether an icon is expected; without one the image has to be
        // disabled as well as cleared.
        EXPECT_EQ(shown.CurrencyIcon().Enabled(), *test.icon != '\0') << test.item.name;
        EXPECT_EQ(shown.Name(), test.item.name + " shown");
        EXPECT_EQ(shown.Picture().sprite, test.item.name + ".png");
    }
    EXPECT_EQ(ViewOf("coins").Quantity(), "3");
    // An item with no quantity set shows a zero, not a blank.
    EXPECT_EQ(ViewOf("half").Quantity(), "0");
}

TEST_F(StoreViewTest, ViewsStartFromTheirAuthoredItemAndOnlyWhereASectionHasARoot)
{
    auto first = MakeSection("First", {Draft("hat").Price(5).Quantity(1)});
    auto second = MakeSection("Second", {Draft("cap")});
    auto third = MakeSection("Third", {Draft("wig")});
    // Every section gets a template, so a missing root is the only reason left for a section to
    // have no views.
    for (const auto& section : {first, second, third}) section->viewTemplate = ViewTemplate();
    Object& firstRoot = Root();
    Manager_Store& store = CreateStore({first, second, third}, 0, 0, [&](Manager_Store& made) {
        made.sectionsInstanceRoot = {firstRoot, nullptr};  // none for the second, no entry for the third
    });

    // What the store makes on its first frame, before the views are resolved at its end.
    Object& early = engine().CreateObject("Early");
    // Called by hand before any frame, and under a parent of its own so that this extra view
    // doesn't count among the children of the first root.
    std::vector<Handle<View_StoreItem>> made = store.InstanceViewsOfSection(first, &early);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->object().Name(), "hat Item View");
    ShownView authored{made[0].Get()};
    // The hat already has a quantity of 1 and there are no coins for its price of 5, yet the view
    // says "Buyable": until it is resolved it checks neither ownership nor balance.
    EXPECT_EQ(authored.ActiveState(), "Buyable");
    EXPECT_EQ(authored.Price(), kAuthoredPrice);
    EXPECT_EQ(authored.Quantity(), "1");
    EXPECT_EQ(authored.view->item, nullptr);

    Frames(1);
    EXPECT_EQ(firstRoot.Children().size(), 1u);
    // Once resolved, the quantity of 1 counts and the state changes.
    EXPECT_EQ(ViewOf("hat").ActiveState(), "Selectable");
    EXPECT_EQ(authored.ActiveState(), "Selectable");
    EXPECT_EQ(engine().FindComponentsOfType<View_StoreItem>().size(), 2u);  // none for "cap" and "wig"
    // The view made by hand and the one made by the store both register themselves, whoever
    // created them.
    EXPECT_EQ(store.itemViews.size(), 2u);
}

TEST_F(StoreViewTest, AnUnaffordableItemStaysLockedUntilTheNextRefresh)
{
    // With 50 coins the hat at 100 starts out locked and the pin at 1 can be bought.
    Manager_Store& store = ViewedStore({Draft("hat").Price(100), Draft("pin").Price(1)}, 50);
    Frames(1);
    gameManager().AddCoins(100);
    Frames(1);
    EXPECT_EQ(ViewOf("hat").ActiveState(), "Lock");  // coins alone refresh nothing
    store.BuyItem(store.GetItem("pin"));              // refreshes only the pin's views
    EXPECT_EQ(ViewOf("hat").ActiveState(), "Lock");
    store.UseItem(store.GetItem("pin"));  // a switch refreshes every view 0.1 s later
    // Seven frames have to outlast the 0.1 s delay, which holds as long as a frame step is longer
    // than about 0.0143 s (0.1 / 7).
    Frames(7);
    // The balance is 50 + 100 - 1 = 149 by now, enough for the hat.
    EXPECT_EQ(ViewOf("hat").ActiveState(), "Buyable");
    EXPECT_EQ(ViewOf("pin").ActiveState(), "Select");
}

TEST_F(StoreViewTest, ARewardedPurchaseShowsLockedWhileTheAdRuns)
{
    Manager_Store& store = ViewedStore({Draft("chest").Currency(Currencies::Rewarded)});
    Frames(1);
    // Takes the ad request without earning the reward, which holds the purchase open until the
    // test fires the reward itself.
    ZorvikAds::ShowRewarded() += [] {};
    store.BuyItem(store.GetItem("chest"));
    // No frame runs between the purchase and this check, nor between the reward and the next one,
    // so the view must refresh inside those calls.
    EXPECT_EQ(ViewOf("chest").ActiveState(), "Lock");
    ZorvikAds::OnEarnRewarded().Invoke();
    EXPECT_EQ(ViewOf("chest").ActiveState(), "Selectable");
}

TEST_F(StoreViewTest, AViewFollowsItsItemOncePerPurchaseHoweverOftenItWasEnabled)
{
    Manager_Store& store = ViewedStore({Draft("hat").Price(10)}, 50);
    Frames(1);
    ShownView shown = ViewOf("hat");
    // Every round enables the view again. If enabling added a subscription without regard to the
    // old one, the counts below would reach 4 instead of 1.
    for (int i = 0; i < 3; ++i) {
        shown.view->object().SetActive(false);
        shown.view->object().SetActive(true);
        Frames(1);
    }
    Manager_Store::ItemRef hat = store.GetItem("hat");
    EXPECT_EQ(hat->OnBuy.Count(), 1u);
    EXPECT_EQ(hat->OnUse.Count(), 1u);
    EXPECT_EQ(store.itemViews.size(), 1u);

    // Disabled, it leaves the store's list but still follows its item.
    shown.view->object().SetActive(false);
    // The list and the item's own subscriptions are separate routes: leaving the first on disable
    // must not drop the second, which carries the purchase below to the inactive view.
    EXPECT_TRUE(store.itemViews.empty());
    store.BuyItem(hat);
    EXPECT_EQ(shown.ActiveState(), "Selectable");
}

TEST_F(StoreViewTest, DestroyedViewsAreSkippedWhileTheStoreLivesOn)
{
    Manager_Store& store = ViewedStore({Draft("hat").Price(10), Draft("cap").Price(10)}, 50);
    Frames(1);
    // Destroying the root takes the views under it along.
    engine().Destroy(Root());
    Frames(1);
    Manager_Store::ItemRef hat = store.GetItem("hat");
    EXPECT_EQ(hat->OnBuy.Count(), 0u);
    store.BuyItem(hat);
    store.UseItem(hat);  // also schedules a refresh of every view
    // Long enough for the delayed refresh to come due, so it really runs with no views left.
    Frames(10);
    EXPECT_EQ(hat->quantity, 1.0f);
    EXPECT_TRUE(hat->isSelected);
    EXPECT_TRUE(store.itemViews.empty());
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
}

TEST_F(StoreViewTest, ViewsThatCannotBeMadeOrResolvedAreSkippedWithAWarning)
{
    auto noTemplate = MakeSection("Bare", {Draft("hat")});
    auto noView = MakeSection("Empty", {Draft("cap")});
    // The builder adds no component, so the instance has no item view on it.
    noView->viewTemplate = ObjectTemplate("Plain", [](Object&) {});
    Object& bare = Root();
    Object& empty = engine().CreateObject("Empty Views");
    Manager_Store& store = CreateStore({noTemplate, noView}, 0, 0, [&](Manager_Store& made) {
        made.sectionsInstanceRoot = {bare, empty};
    });
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The store section Bare has no view template; its items get no views."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The view template Plain of the store section Empty makes no store item view; the "
                             "section gets no views."));
    EXPECT_TRUE(bare.Children().empty());
    // The instance made from the unsuitable template must not be left behind under the root.
    EXPECT_TRUE(empty.Children().empty());

    // A view standing for an item the store does not hold keeps its authored item.
    Object& stray = engine().Instantiate(ViewTemplate(), &Root());
    auto& view = *stray.GetComponent<View_StoreItem>();
    // Has to be set before the next frame, in which the view looks for the store's item of that
    // name.
    view.targetItem = MakeItem(Draft("ghost").Price(3));
    Frames(1);
    // This is a count used as a condition, so one or more matching warnings pass.
    EXPECT_TRUE(log.CountContaining(LogLevel::Warning, "stands for ghost, which the store does not hold"));
    EXPECT_EQ(view.item, nullptr);
    EXPECT_EQ(ShownView{&view}.ActiveState(), "Buyable");
    EXPECT_EQ(ShownView{&view}.Name(), "ghost shown");
    // An unresolved view registers too, so code that walks this list can meet a view whose item is
    // null.
    EXPECT_EQ(store.itemViews.size(), 1u);
    // The purchase goes by the resolved item, which is null here, and not by the authored one, so
    // the store refuses it.
    view.BuyItem();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot buy: no store item was given."));
}

TEST_F(StoreViewTest, WithoutAStoreOrGameManagerAViewShowsWhatItCan)
{
    Object& stray = engine().Instantiate(ViewTemplate(), &Root());
    auto& view = *stray.GetComponent<View_StoreItem>();
    view.targetItem = MakeItem(Draft("hat").Price(3));
    // Runs before the view's first frame, when there is only the authored item to show.
    view.UpdateView();
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Currencies sprites at hat will only update in play mode!."));
    EXPECT_TRUE(log.CountContaining(LogLevel::Warning, "found no store to show its item"));
    EXPECT_EQ(ShownView{&view}.Name(), "hat shown");

    // A store without a game manager: what costs coins shows buyable.
    AddStore({MakeSection("Shop", {Draft("cap").Price(3)})});
    // No frame has run since the store was added, so the instance has to be known at once. The
    // view, which found no store earlier, must accept an item from it now.
    view.ChangeItem(Manager_Store::instance.Get(engine())->GetItem("cap"));
    EXPECT_TRUE(log.CountContaining(LogLevel::Warning, "found no game manager; cap shows as buyable"));
    // With no balance to compare with the price of 3, the view treats the item as affordable.
    EXPECT_EQ(ShownView{&view}.ActiveState(), "Buyable");
    EXPECT_EQ(ShownView{&view}.Name(), "cap shown");
}

TEST_F(StoreViewTest, ChangingTheItemMovesTheRefreshesToIt)
{
    Manager_Store& store = ViewedStore({Draft("hat").Price(10), Draft("cap").Price(10)}, 100);
    Frames(1);
    // Kept from before the change, because the store made a view for the cap as well and this test
    // follows the one that switches.
    ShownView shown = ViewOf("hat");
    Manager_Store::ItemRef cap = store.GetItem("cap");
    shown.view->ChangeItem(cap);
    EXPECT_EQ(shown.Name(), "cap shown");
    // The old item must lose its subscription, or buying the hat would still refresh a view that
    // shows the cap.
    EXPECT_EQ(store.GetItem("hat")->OnBuy.Count(), 0u);
    store.BuyItem(cap);
    EXPECT_EQ(shown.ActiveState(), "Selectable");
}

}  // namespace
}  // namespace Zorvikon::Store::Testing
