// Using store items in the three use modes, and the re-application of saved selections at
// the end of the store's first frame.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "tests/store/counting_view.h"
#include "tests/store/store_fixture.h"

namespace Zorvikon::Store::Testing {
namespace {

using BuyMode = Data_StoreSection::BuyMode;
using UseMode = Data_StoreSection::UseMode;

// Fixture whose listeners write into fails, used and journal. These are members of the fixture, so
// they keep growing across several stores in one test unless the test clears them.
class StoreUseTest : public StoreTest {
protected:
    Manager_Store& Store(UseMode useMode, std::vector<ItemDraft> items)
    {
        Manager_Store& store = CreateStore({MakeSection("Shop", std::move(items), BuyMode::Consumable, useMode)});
        Listen(store);
        return store;
    }
    void Listen(Manager_Store& store)
    {
        store.OnFailBuyItemEvents += [this] { ++fails; };
        store.OnItemUsed.Subscribe([this](const std::string& id) { used.push_back(id); });
    }
    // Records an item's own callbacks in call order, for example "a:stop" and then "a:use". The
    // name is copied into each callback, so the item does not hold a shared pointer to itself
    // through its own events.
    void Journal(const std::shared_ptr<Data_StoreItem>& item)
    {
        item->OnUse += [this, name = item->_name] { journal.push_back(name + ":use"); };
        item->OnStopUsing += [this, name = item->_name] { journal.push_back(name + ":stop"); };
    }

    int fails = 0;
    std::vector<std::string> used;
    std::vector<std::string> journal;
};

TEST_F(StoreUseTest, ASwitchUseStopsEveryItemOfTheSectionThenSelectsTheUsedOne)
{
    Manager_Store& store = Store(UseMode::Switch, {Draft("a").Quantity(1).Selected(),
                                                   Draft("b").Quantity(1),
                                                   Draft("c")});
    Frames(1);  // the start-up re-application of "a"
    // The journal is attached after the first frame, and used and log are cleared below, so the
    // start-up use of "a" does not show up in the expectations.
    for (const char* name : {"a", "b", "c"}) Journal(store.GetItem(name));
    CountingView& view = engine().CreateObject("View").AddComponent<CountingView>();
    store.itemViews.push_back(&view);
    used.clear();
    log.Clear();

    store.UseItem(store.GetItem("a"));
    // Using the item that is already selected still runs the whole cycle: "a" is stopped with the
    // others, then used again and stays selected. "c" is stopped too, although none of it is
    // owned.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:stop", "b:stop", "c:stop", "a:use"}));
    EXPECT_TRUE(store.GetItem("a")->isSelected);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Swtiched to a"));

    journal.clear();
    store.UseItem(store.GetItem("b"));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:stop", "b:stop", "c:stop", "b:use"}));
    EXPECT_FALSE(store.GetItem("a")->isSelected);
    EXPECT_TRUE(store.GetItem("b")->isSelected);
    EXPECT_EQ(used, (std::vector<std::string>{"a", "b"}));

    // The views refresh 0.1 s of game time after a switch.
    EXPECT_EQ(view.updates, 0);
    // 0.09 s is still short of the delay; the next frame brings the total to 0.11 s and passes it.
    // Two switches came before, so the last check accepts one refresh or more.
    Frames(1, 0.09f);
    EXPECT_EQ(view.updates, 0);
    Frames(1, 0.02f);
    EXPECT_GE(view.updates, 1);
}

TEST_F(StoreUseTest, AConsumeUseSpendsOneUnitUntilNoneIsLeft)
{
    Manager_Store& store = Store(UseMode::Consume, {Draft("potion").Quantity(3)});
    auto potion = store.GetItem("potion");
    store.UseItem(potion);
    EXPECT_EQ(potion->quantity, 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Consumed 1 of 3 potion"));
    // The entry is already saved when UseItem returns, with no frame in between. Its key is the
    // item id followed by "_ShopId".
    EXPECT_EQ(nlohmann::json::parse(SavedEntry("potion_ShopId"))["quantity"], 2);
    store.UseItem(potion);
    // The units go 3, 2, 1, 0. The log line names the quantity before the unit is taken, so the
    // last use reads "1 of 1".
    store.UseItem(potion);
    EXPECT_EQ(potion->quantity, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Consumed 1 of 1 potion"));
    EXPECT_EQ(used.size(), 3u);

    log.Clear();
    // With nothing left, the use is refused: one failure event, no OnItemUsed, and the quantity
    // stays at 0 instead of going negative.
    store.UseItem(potion);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot use item potion, you have none of them."), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot use item potion"), 1u);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(used.size(), 3u);
    EXPECT_EQ(potion->quantity, 0.0f);
}

TEST_F(StoreUseTest, TheConsumeLineCountsFromTheQuantityAfterTheCallbacks)
{
    Manager_Store& store = Store(UseMode::Consume, {Draft("potion").Quantity(2.5f)});
    auto potion = store.GetItem("potion");
    store.UseItem(potion);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Consumed 1 of 2.5 potion"));
    // The first use left 1.5 units. The callback raises that to 11.5 before the line is written,
    // so the log must read the quantity after OnUse has run; reading it earlier would give "1 of
    // 1.5".
    potion->OnUse += [&] { potion->quantity += 10; };
    store.UseItem(potion);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Consumed 1 of 11.5 potion"));
}

TEST_F(StoreUseTest, AMultiSelectUseTogglesTheItemAlone)
{
    Manager_Store& store = Store(UseMode::MultiSelect, {Draft("a").Quantity(1), Draft("b").Quantity(1)});
    auto a = store.GetItem("a");
    auto b = store.GetItem("b");
    Journal(a);
    store.UseItem(b);
    store.UseItem(a);
    EXPECT_TRUE(a->isSelected);
    EXPECT_TRUE(b->isSelected);
    // The second use of "a" switches it off and leaves "b" selected. Switching off raises OnUse as
    // well and not OnStopUsing, hence two "a:use" entries in the journal.
    store.UseItem(a);
    EXPECT_FALSE(a->isSelected);
    EXPECT_TRUE(b->isSelected);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:use", "a:use"}));
    EXPECT_EQ(used, (std::vector<std::string>{"b", "a", "a"}));
    EXPECT_EQ(log.Count(LogLevel::Info, "Enabled a"), 2u);
    EXPECT_EQ(nlohmann::json::parse(SavedEntry("a_ShopId"))["isSelected"], false);
}

TEST_F(StoreUseTest, ItemUsedListenersReadTheAlreadySavedEntry)
{
    Manager_Store& store = Store(UseMode::Consume, {Draft("potion").Quantity(3)});
    std::string seen;
    // The listener runs inside UseItem and reads the settings at that moment. It must find 2, not
    // 3, so the store has to save before it notifies.
    store.OnItemUsed.Subscribe([&](const std::string& id) { seen = SavedEntry(id + "_ShopId"); });
    store.UseItem(store.GetItem("potion"));
    // Stops the test here if the listener did not run or found no entry, since parsing an empty
    // text would throw.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(nlohmann::json::parse(seen)["quantity"], 2);
}

TEST_F(StoreUseTest, ALockedItemIsNotUsed)
{
    // One unit is owned, so the lock is what refuses the use, not a missing quantity.
    Manager_Store& store = Store(UseMode::Switch, {Draft("a").Quantity(1).Locked()});
    store.UseItem(store.GetItem("a"));
    // A null item is ignored quietly: after both calls there is one failure event, the one for the
    // locked item.
    store.UseItem(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot use item a, it`s locked."), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot use item a"), 1u);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(used.empty());
    EXPECT_FALSE(store.GetItem("a")->isSelected);
}

TEST_F(StoreUseTest, TheSavedSelectionIsReappliedAtTheEndOfTheFirstFrame)
{
    // Selected before the first store is created, so that its entries are still there after the
    // restart.
    UseSettingsFile();
    // Both runs are built from the same authored data, in which "a" is selected. Finding "b"
    // selected after the restart therefore shows that the saved state wins over the authored one.
    auto catalogue = [] {
        return std::vector{MakeSection("Looks", {Draft("a").Quantity(1).Selected(),
                                                 Draft("b").Quantity(1)})};
    };
    Manager_Store& store = CreateStore(catalogue());
    Frames(1);
    store.UseItem(store.GetItem("b"));
    Frames(1);

    RestartKeepingSettings();
    Manager_Store& again = CreateStore(catalogue());
    Listen(again);
    Journal(again.GetItem("b"));
    // Creating the store does not use the item yet, which leaves time to attach listeners before
    // the first frame.
    EXPECT_TRUE(used.empty());
    Frames(1);
    EXPECT_EQ(used, std::vector<std::string>{"b"});
    // The re-application takes the normal switch path, so "b" is stopped with its section before
    // it is used.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:stop", "b:use"}));
    EXPECT_FALSE(again.GetItem("a")->isSelected);
    EXPECT_TRUE(again.GetItem("b")->isSelected);
    // Later frames do not apply the selection again.
    Frames(2);
    EXPECT_EQ(used.size(), 1u);
}

TEST_F(StoreUseTest, AnAuthoredSelectionWithNoneOwnedIsRefusedOnceAtStart)
{
    // Both items are authored as selected, but "a" has quantity 0. It is refused and loses its
    // selection, while "b" is used; the three frames show that the refusal is not repeated.
    Manager_Store& store =
        Store(UseMode::Switch, {Draft("a").Selected(), Draft("b").Quantity(1).Selected()});
    Frames(3);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot use item a, you have none of them."), 1u);
    EXPECT_EQ(used, std::vector<std::string>{"b"});
    EXPECT_FALSE(store.GetItem("a")->isSelected);
}

TEST_F(StoreUseTest, ARestartNeitherTogglesASelectionOffNorSpendsAUnit)
{
    for (UseMode mode : {UseMode::MultiSelect, UseMode::Consume}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Each mode gets a new engine, but the fixture's lists outlive it, so they are emptied for
        // the second pass.
        Restart();
        used.clear();
        journal.clear();
        Manager_Store& store = Store(mode, {Draft("a").Quantity(2).Selected(), Draft("b").Quantity(1)});
        Journal(store.GetItem("a"));
        // The start-up pass raises the use callbacks without the usual effect of a use. A normal
        // MultiSelect use would switch "a" off, and a normal Consume use would lower its quantity
        // from 2 to 1.
        Frames(1);
        EXPECT_EQ(used, std::vector<std::string>{"a"});
        EXPECT_EQ(journal, std::vector<std::string>{"a:use"});
        EXPECT_TRUE(store.GetItem("a")->isSelected);
        EXPECT_EQ(store.GetItem("a")->quantity, 2.0f);
        EXPECT_TRUE(nlohmann::json::parse(SavedEntry("a_ShopId"))["isSelected"]);
    }
}

}  // namespace
}  // namespace Zorvikon::Store::Testing
