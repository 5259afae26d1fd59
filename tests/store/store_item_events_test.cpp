// The small store components a scene wires without code: the buy button, the item event
// forwarder and the object shown on a refusal.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "services/zorvik_ads.h"
#include "store/behaviour_show_on_store_fail_buy.h"
#include "store/behaviour_store_item_event.h"
#include "store/view_store_item_button.h"
#include "tests/store/store_fixture.h"

namespace Zorvikon::Store::Testing {
namespace {

using UseMode = Data_StoreSection::UseMode;

// Both helpers return before a frame has run, so a test can finish wiring a component before the
// first Frames call lets it look up its item and subscribe.
class StoreItemEventsTest : public StoreTest {
protected:
    View_StoreItemButton& BuyButton(const std::string& itemID)
    {
        Object& object = engine().CreateObject("Buy " + itemID);
        object.AddComponent<Button>();
        auto& button = object.AddComponent<View_StoreItemButton>();
        button._itemID = itemID;
        return button;
    }
    void Click(View_StoreItemButton& button) { button.GetComponent<Button>()->onClick.Invoke(); }

    // An event component whose wired lists write what they hear into `heard`.
    Behaviour_StoreItemEvent& Event(std::shared_ptr<Data_StoreItem> item)
    {
        // Must outlive the event component, because the lambdas below capture this fixture and
        // write into its list.
        auto& event = engine().CreateObject("Event").AddComponent<Behaviour_StoreItemEvent>();
        event.SetItemReference(std::move(item));
        event.OnBuy.AddAuthored([this] { heard.push_back("buy"); });
        event.OnUse.AddAuthored([this] { heard.push_back("use"); });
        event.OnStopUsing.AddAuthored([this] { heard.push_back("stop"); });
        // The "used " prefix with the id keeps this route apart from the plain "use" of an event
        // bound to one item, so a single list shows which of the two fired.
        event.OnItemUseID.AddAuthored([this](const std::string& id) { heard.push_back("used " + id); });
        return event;
    }

    // Never cleared within a test, so each expectation covers all that was heard since the test
    // began, in order of arrival.
    std::vector<std::string> heard;
};

TEST_F(StoreItemEventsTest, AButtonThatUsesOnBuyBuysAndUsesACoinItemInOneClick)
{
    Manager_Store& store = CreateStore({MakeSection("Shop", {Draft("hat").Price(10)})}, 25);
    View_StoreItemButton& button = BuyButton("hat");
    button._useOnBuy = true;
    Frames(1);
    Click(button);
    Manager_Store::ItemRef hat = store.GetItem("hat");
    EXPECT_EQ(hat->quantity, 1.0f);
    EXPECT_TRUE(hat->isSelected);
    // One purchase is paid for and the use costs nothing: 25 - 10 = 15.
    EXPECT_EQ(gameManager().coins, 15.0f);
}

TEST_F(StoreItemEventsTest, ARewardedItemCannotBeUsedInTheClickThatStartsItsAd)
{
    Manager_Store& store = CreateStore({MakeSection("Shop", {Draft("chest").Currency(Currencies::Rewarded)})});
    // This listener takes the ad request and does nothing. The reward is never earned here, so the
    // purchase is still pending when the button goes on to use the item.
    Ads::ZorvikAds::ShowRewarded() += [] {};
    int fails = 0;
    store.OnFailBuyItemEvents += [&] { ++fails; };
    View_StoreItemButton& button = BuyButton("chest");
    button._useOnBuy = true;
    Frames(1);
    Click(button);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot use item chest, it`s locked."));
    // The refused use is reported through the same list as a refused purchase, and just once for
    // the click.
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(store.GetItem("chest")->isSelected);
}

TEST_F(StoreItemEventsTest, AFreeButtonTakesItsAuthoredItemAndAnUnknownIdBuysNothing)
{
    auto section = MakeSection("Shop", {Draft("hat").Price(10)});
    Manager_Store& store = CreateStore({section}, 3);
    View_StoreItemButton& free = BuyButton("");
    // The button gets the authored item, while the expectations read the store's item through
    // GetItem. The purchase has to reach the store's one.
    free._item = section->items[0];
    free._buyAsFree = true;
    View_StoreItemButton& stray = BuyButton("ghost");
    Frames(1);
    Click(free);
    Click(stray);
    EXPECT_EQ(store.GetItem("hat")->quantity, 1.0f);
    // The hat costs 10 and only 3 coins are there, so an untouched balance with a quantity of 1
    // shows that the price was neither checked nor taken.
    EXPECT_EQ(gameManager().coins, 3.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The store item button \"Buy ghost\" names the item ghost, which the store does not "
                             "hold; nothing is bought."));

    // Disabled, the button no longer buys.
    free.SetEnabled(false);
    // No frame runs after SetEnabled, so the button has to stop reacting at once.
    Click(free);
    EXPECT_EQ(store.GetItem("hat")->quantity, 1.0f);
}

TEST_F(StoreItemEventsTest, AnEventForwardsItsItemsPurchaseUseAndStopUsing)
{
    auto section = MakeSection("Shop", {Draft("hat").Price(1), Draft("cap").Price(1)});
    Manager_Store& store = CreateStore({section}, 10);
    // Only the hat is wired; buying the cap below must leave no entry.
    Event(section->items[0]);
    Frames(1);
    // An item that is not in use gives no report on the first frame.
    EXPECT_TRUE(heard.empty());
    store.BuyItem(store.GetItem("hat"));
    store.UseItem(store.GetItem("hat"));
    store.BuyItem(store.GetItem("cap"));
    store.UseItem(store.GetItem("cap"));
    // Using the hat gives "stop" before its own "use", and the last "stop" comes from the switch
    // to the cap. A listener therefore can't take "stop" as proof that the item was in use before.
    EXPECT_EQ(heard, (std::vector<std::string>{"buy", "stop", "use", "stop"}));
}

TEST_F(StoreItemEventsTest, AnItemSavedInUseIsReportedOnTheFirstFrameAndAgainWhenTheStoreReplaysIt)
{
    UseSettingsFile();
    // Each run builds its own section, so the in-use state seen after the restart can only come
    // from the kept settings, not from an item changed in the first run.
    auto catalogue = [] { return MakeSection("Shop", {Draft("hat").Price(1)}); };
    Manager_Store& first = CreateStore({catalogue()}, 10);
    Frames(1);
    first.BuyItem(first.GetItem("hat"));
    first.UseItem(first.GetItem("hat"));
    Frames(1);

    RestartKeepingSettings();
    auto section = catalogue();
    CreateStore({section});
    Event(section->items[0]);
    Frames(1);
    // The first "use" is the event's own report of an item already in use; the "stop" and "use"
    // after it come from the store's replay. Listeners must bear hearing "use" twice for one
    // selection.
    EXPECT_EQ(heard, (std::vector<std::string>{"use", "stop", "use"}));
}

TEST_F(StoreItemEventsTest, AnEventWithoutAnItemHearsEveryUsedId)
{
    // A starting quantity of 1 makes both items usable without a purchase.
    Manager_Store& store = CreateStore({MakeSection("Shop", {Draft("hat").Quantity(1), Draft("cap").Quantity(1)})});
    Event(nullptr);
    Frames(1);
    store.UseItem(store.GetItem("cap"));
    store.UseItem(store.GetItem("hat"));
    // Without an item, the buy, use and stop lists stay silent and only the id list fires.
    EXPECT_EQ(heard, (std::vector<std::string>{"used cap", "used hat"}));
}

TEST_F(StoreItemEventsTest, DestroyedEventsHearNothingWhileTheStoreLivesOn)
{
    auto section = MakeSection("Shop", {Draft("hat").Price(1)});
    Manager_Store& store = CreateStore({section}, 10);
    Behaviour_StoreItemEvent& forItem = Event(section->items[0]);
    Behaviour_StoreItemEvent& forAll = Event(nullptr);
    // The events subscribe during this frame; without it the zero counts below would prove
    // nothing.
    Frames(1);
    engine().Destroy(forItem.object());
    engine().Destroy(forAll.object());
    Frames(1);
    Manager_Store::ItemRef hat = store.GetItem("hat");
    store.BuyItem(hat);
    store.UseItem(hat);
    EXPECT_TRUE(heard.empty());
    // An empty list alone could hide dead subscriptions that merely do nothing. The counts show
    // that they are gone from both the item and the store.
    EXPECT_EQ(hat->OnBuy.Count(), 0u);
    EXPECT_EQ(store.OnItemUsed.SubscriberCount(), 0u);
}

TEST_F(StoreItemEventsTest, AnEventForAnItemOutsideTheStoreOrWithoutAStoreForwardsNothing)
{
    CreateStore({MakeSection("Shop", {Draft("hat")})});
    // This item belongs to no section, so the store has nothing to match it with.
    Event(MakeItem(Draft("ghost")));
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The store item event \"Event\" names the item ghost, which the store does not hold; it "
                             "forwards nothing."));
    // Leaves an engine without a store, the second case: an event for all items then has nothing
    // to listen to.
    Restart();
    Event(nullptr);
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The store item event \"Event\" found no store; it forwards nothing."));
}

TEST_F(StoreItemEventsTest, TheFailureObjectHidesAndShowsOnEveryRefusal)
{
    Manager_Store& store = CreateStore({MakeSection("Shop", {Draft("hat").Price(10)})}, 3);
    Object& note = engine().CreateObject("Too expensive");
    note.AddComponent<Behaviour_ShowOnStoreFailBuy>();
    Frames(1);
    EXPECT_FALSE(note.ActiveSelf());
    store.BuyItem(store.GetItem("hat"));
    EXPECT_TRUE(note.ActiveSelf());
    // Hidden by hand so that the next refusal has something to change.
    note.SetActive(false);
    // The hat was never bought, so this use is refused, and that refusal shows the object just as
    // the failed purchase did.
    store.UseItem(store.GetItem("hat"));
    EXPECT_TRUE(note.ActiveSelf());
}

}  // namespace
}  // namespace Zorvikon::Store::Testing
