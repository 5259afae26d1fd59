// The store's runtime copies, lookups, single instance and saved item state.
#include "store/manager_store.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "tests/store/store_fixture.h"

namespace Zorvikon::Store::Testing {
namespace {

using BuyMode = Data_StoreSection::BuyMode;
using UseMode = Data_StoreSection::UseMode;

// Checks how the store turns authored sections into runtime copies, finds items in them, keeps a
// single instance per engine and saves item state as JSON in the settings. The tests build a
// catalogue from drafts, create a store over it and look at its instanced sections or at the raw
// settings entries. Those about persistence open a settings file first, then restart the engine
// and create a second store over the same catalogue, so that whatever differs from the authored
// values must have come from the file.
class ManagerStoreTest : public StoreTest {};

TEST_F(ManagerStoreTest, RuntimeCopiesLeaveTheAuthoredCatalogueUntouched)
{
    auto outfits = MakeSection("Outfits", {Draft("hat").Price(5), Draft("scarf").Price(7)});
    bool authoredCalled = false;
    // Subscribed on the authored item before the store copies it, to show that handlers are not
    // carried over to the copy.
    outfits->items[0]->OnBuy += [&] { authoredCalled = true; };
    Manager_Store& store = CreateStore({outfits}, 100);

    ASSERT_EQ(store.instancedSections.size(), 1u);
    const auto& runtime = store.instancedSections[0];
    EXPECT_NE(runtime, outfits);
    EXPECT_EQ(runtime->items, outfits->items);  // same authored items, a new list
    ASSERT_EQ(runtime->instancedItens.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(runtime->instancedItens[i], outfits->items[i]);
        EXPECT_EQ(runtime->instancedItens[i]->_name, outfits->items[i]->_name);
        // The copy refers back to the runtime section, not to the authored one.
        EXPECT_EQ(runtime->instancedItens[i]->section.lock(), runtime);
    }
    EXPECT_TRUE(outfits->instancedItens.empty());
    EXPECT_TRUE(runtime->instancedItens[0]->OnBuy.IsEmpty());

    // Costs 5 of the 100 coins. The quantity rises on the copy alone, and the authored handler
    // stays silent.
    store.BuyItem(runtime->instancedItens[0]);
    EXPECT_EQ(runtime->instancedItens[0]->quantity, 1.0f);
    EXPECT_EQ(outfits->items[0]->quantity, 0.0f);
    EXPECT_FALSE(authoredCalled);
}

TEST_F(ManagerStoreTest, OnlyTheFirstSectionOfANameIsInstanced)
{
    auto first = MakeSection("Outfits", {Draft("hat")});
    auto second = MakeSection("Outfits", {Draft("boots")});
    // Different ids do not help: the name decides whether a section is a duplicate.
    second->id = "other";
    Manager_Store& store = CreateStore({first, second});

    ASSERT_EQ(store.instancedSections.size(), 1u);
    EXPECT_EQ(store.instancedSections[0]->id, first->id);
    EXPECT_EQ(store.GetItem("boots"), nullptr);
    store.SaveItensState();
    // Keys are the item id, an underscore and the section id, so this one would exist if the
    // second section had been taken in.
    EXPECT_FALSE(engine().settings().HasKey("boots_other"));

    // The same rule holds for sections added later: "Outfits" is ignored and "Hats" raises the
    // count from one to two.
    store.InitializeSection(MakeSection("Outfits", {}));
    store.InitializeSection(MakeSection("Hats", {}));
    EXPECT_EQ(store.instancedSections.size(), 2u);
}

TEST_F(ManagerStoreTest, LookupsScanSectionsAndItemsInOrder)
{
    auto a = MakeSection("A", {Draft("hat").Id("x1"), Draft("cap").Id("x2")});
    auto b = MakeSection("B", {Draft("hat").Id("x3"), Draft("boots").Id("x1")});
    Manager_Store& store = CreateStore({a, b});
    const auto& itemsA = store.instancedSections[0]->instancedItens;
    const auto& itemsB = store.instancedSections[1]->instancedItens;

    // The id "x1" exists in both sections; the earlier section wins.
    EXPECT_EQ(store.GetItem("x1", false), itemsA[0]);
    EXPECT_EQ(store.GetItem("x1", true), itemsA[0]);
    EXPECT_EQ(store.GetItem("x3", false), itemsB[0]);
    // Ids are matched with case.
    EXPECT_EQ(store.GetItem("X1", false), nullptr);
    EXPECT_EQ(store.GetItem("hat"), itemsA[0]);
    // A string literal converts to bool more readily than to std::string, so this checks that the
    // overload taking a section is chosen, not the one taking a flag. The next line passes a real
    // std::string for comparison.
    EXPECT_EQ(store.GetItem("hat", "B"), itemsB[0]);
    EXPECT_EQ(store.GetItem("hat", std::string("A")), itemsA[0]);
    // "cap" is only in A; a lookup limited to one section does not fall back to the others.
    EXPECT_EQ(store.GetItem("cap", "B"), nullptr);
    EXPECT_EQ(store.GetItem("hat", "C"), nullptr);
}

TEST_F(ManagerStoreTest, ADuplicateStoreRemovesItselfAndDropsItsReplays)
{
    // Builds a new section on each call, so the two stores share no authored objects.
    auto section = [] { return MakeSection("Outfits", {Draft("hat").Quantity(1).Selected()}); };
    Manager_Store& first = CreateStore({section()});
    Manager_Store& duplicate = AddStore({section()});
    EXPECT_EQ(Manager_Store::instance.Get(engine()), &first);
    EXPECT_TRUE(duplicate.IsPendingDestroy());

    int uses = 0;
    // Subscribing after creation still catches the use, because the replay for the selected item
    // waits for a frame.
    first.OnItemUsed.Subscribe([&](const std::string&) { ++uses; });
    Frames(1);
    EXPECT_EQ(uses, 1);  // the first store's replay only
    EXPECT_EQ(engine().FindComponentsOfType<Manager_Store>().size(), 1u);
    EXPECT_EQ(Manager_Store::instance.Get(engine()), &first);
}

TEST_F(ManagerStoreTest, AReplacingStoreTakesOverAndMovesToTheRoot)
{
    Manager_Store& first = CreateStore({MakeSection("Outfits", {})});
    Object& parent = engine().CreateObject("Parent");
    Manager_Store* second = nullptr;
    {
        // The flags are set after AddComponent, so the scope must hold back the store's start
        // until it closes. Otherwise the store would start without them and count as an ordinary
        // duplicate.
        Engine::BuildScope build(engine());
        Object& holder = engine().CreateObject("Store2", &parent);
        second = &holder.AddComponent<Manager_Store>();
        second->_replacePersistent = true;
        second->_isPersistent = true;
    }
    EXPECT_EQ(Manager_Store::instance.Get(engine()), second);
    // The takeover is immediate, but the old store is only marked here and is gone after the next
    // frame.
    EXPECT_TRUE(first.IsPendingDestroy());
    // It was created under "Parent"; a persistent store moves itself to the root so that it does
    // not go away with a scene object.
    EXPECT_EQ(second->object().Parent(), nullptr);
    EXPECT_TRUE(second->object().SurvivesSceneLoads());
    Frames(1);
    EXPECT_EQ(engine().FindComponentsOfType<Manager_Store>().size(), 1u);
}

TEST_F(ManagerStoreTest, TheInstanceReadsEmptyOnceTheStoreIsGone)
{
    Manager_Store& store = CreateStore({});
    engine().Destroy(store.object());
    Frames(1);
    EXPECT_EQ(Manager_Store::instance.Get(engine()), nullptr);
}

TEST_F(ManagerStoreTest, EachItemIsSavedAsOneCompactJsonObjectUnderItsKey)
{
    Manager_Store& store = CreateStore({MakeSection("Outfits", {Draft("hat").Price(2.5f).Quantity(3)})});
    // Removes the messages from creating the store, so the one checked below must come from the
    // save.
    log.Clear();
    store.SaveItensState();

    std::string entry = SavedEntry("hat_OutfitsId");
    EXPECT_EQ(entry.find('\n'), std::string::npos);
    // Compact means no space after a colon as well as no line breaks.
    EXPECT_EQ(entry.find(": "), std::string::npos);
    nlohmann::json record = nlohmann::json::parse(entry);
    EXPECT_EQ(record["isUnlock"], true);
    EXPECT_EQ(record["isSelected"], false);
    EXPECT_EQ(record["quantity"], 3);
    // 2.5 has an exact float value, so comparing with the double holds. Price and name are written
    // although loading does not take them back.
    EXPECT_EQ(record["price"], 2.5);
    EXPECT_EQ(record["_name"], "hat");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Saving data of itens on section Outfits"));
}

TEST_F(ManagerStoreTest, SavedStateSurvivesARestartAndOnlyTheThreeMembersAreTaken)
{
    // Must come before the store is created, so that its entries go to the file.
    UseSettingsFile();
    auto catalogue = [](float price) {
        return std::vector{MakeSection("Outfits", {Draft("hat").Price(price), Draft("cap").Quantity(4)},
                                       BuyMode::Consumable, UseMode::MultiSelect)};
    };
    Manager_Store& store = CreateStore(catalogue(5), 20);
    auto hat = store.GetItem("hat");
    // Two hats at 5 fit into the 20 coins and give quantity 2. Nothing here calls SaveItensState,
    // so buying and using have to save by themselves.
    store.BuyItem(hat);
    store.BuyItem(hat);
    store.UseItem(hat);
    Frames(1);

    RestartKeepingSettings();
    log.Clear();
    // The price is raised from 5 to 9 to tell an authored value from a saved one.
    Manager_Store& again = CreateStore(catalogue(9));
    auto restored = again.GetItem("hat");
    EXPECT_EQ(restored->quantity, 2.0f);
    EXPECT_TRUE(restored->isSelected);
    EXPECT_TRUE(restored->isUnlock);
    EXPECT_EQ(restored->price, 9.0f);  // authored, not saved
    EXPECT_EQ(again.GetItem("cap")->quantity, 4.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading data of itens on section Outfits"));
}

TEST_F(ManagerStoreTest, AnObjectWithoutMembersGivesTheFreshRecordsValues)
{
    // An empty object is a valid entry, unlike the malformed ones tested further down. Missing
    // members become unlocked, unselected and 0, and do not keep the authored locked, selected and
    // 5.
    engine().settings().SetString("hat_OutfitsId", "{}");
    // Only the quantity is given: the lock opens because its member is missing, and the unknown
    // member is ignored.
    engine().settings().SetString("cap_OutfitsId", R"({"quantity":2,"extra":[1,2]})");
    Manager_Store& store =
        CreateStore({MakeSection("Outfits", {Draft("hat").Quantity(5).Selected().Locked(),
                                             Draft("cap").Locked()})});
    auto hat = store.GetItem("hat");
    EXPECT_TRUE(hat->isUnlock);
    EXPECT_FALSE(hat->isSelected);
    EXPECT_EQ(hat->quantity, 0.0f);
    EXPECT_TRUE(store.GetItem("cap")->isUnlock);
    EXPECT_EQ(store.GetItem("cap")->quantity, 2.0f);
}

TEST_F(ManagerStoreTest, TwoItemsWithOneIdShareAnEntry)
{
    UseSettingsFile();
    auto catalogue = [] {
        return std::vector{MakeSection("Outfits", {Draft("hat").Id("same"), Draft("cap").Id("same")},
                                       BuyMode::NonConsumable)};
    };
    Manager_Store& store = CreateStore(catalogue());
    // Leaves the hat with a quantity that the shared entry is about to lose.
    store.BuyItem(store.GetItem("hat"));
    store.SaveItensState();
    // Items are saved in order under the same key, so the cap's record overwrites the hat's. After
    // the restart both read the cap's 0 and the purchase is gone.
    EXPECT_EQ(nlohmann::json::parse(SavedEntry("same_OutfitsId"))["_name"], "cap");
    Frames(1);

    RestartKeepingSettings();
    Manager_Store& again = CreateStore(catalogue());
    EXPECT_EQ(again.GetItem("hat")->quantity, 0.0f);
    EXPECT_EQ(again.GetItem("cap")->quantity, 0.0f);
}

TEST_F(ManagerStoreTest, ClearingTheSavedStateRestartsFromTheAuthoredValues)
{
    UseSettingsFile();
    auto catalogue = [] { return std::vector{MakeSection("Outfits", {Draft("hat").Quantity(1)})}; };
    Manager_Store& store = CreateStore(catalogue());
    store.GetItem("hat")->quantity = 6;
    store.SaveItensState();
    log.Clear();
    store.ClearItensSaveState();
    EXPECT_FALSE(engine().settings().HasKey("hat_OutfitsId"));
    // Only the saved entries are erased; the running copy keeps its 6.
    EXPECT_EQ(store.GetItem("hat")->quantity, 6.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Erasing save data of Outfits"));
    Frames(1);

    RestartKeepingSettings();
    // The authored 1 shows that neither the saved 6 nor the running one came back.
    EXPECT_EQ(CreateStore(catalogue()).GetItem("hat")->quantity, 1.0f);
}

TEST_F(ManagerStoreTest, MalformedEntriesKeepTheAuthoredValuesAndLoadingGoesOn)
{
    // The entry text, the three values expected after loading it, and the warning it must cause.
    struct Case {
        const char* entry;
        bool isUnlock;
        bool isSelected;
        float quantity;
        const char* warning;
    };
    // Authored: locked, selected, quantity 3.
    const Case cases[] = {
        {"not json", false, true, 3, "Saved entry hat_OutfitsId is not a JSON object; the item keeps its values."},
        {R"({"isUnlock":true,"quant)", false, true, 3,
         "Saved entry hat_OutfitsId is not a JSON object; the item keeps its values."},
        {"[true,false,1]", false, true, 3, "Saved entry hat_OutfitsId is not a JSON object; the item keeps its values."},
        {"7", false, true, 3, "Saved entry hat_OutfitsId is not a JSON object; the item keeps its values."},
        {R"({"isUnlock":1,"isSelected":false,"quantity":1})", false, false, 1,
         "Saved entry hat_OutfitsId has a \"isUnlock\" that is not a boolean; the item keeps its value."},
        {R"({"isUnlock":true,"isSelected":"yes","quantity":1})", true, true, 1,
         "Saved entry hat_OutfitsId has a \"isSelected\" that is not a boolean; the item keeps its value."},
        {R"({"isUnlock":true,"isSelected":false,"quantity":"2"})", true, false, 3,
         "Saved entry hat_OutfitsId has a \"quantity\" that is not a finite number; the item keeps its value."},
        {R"({"isUnlock":true,"isSelected":false,"quantity":null})", true, false, 3,
         "Saved entry hat_OutfitsId has a \"quantity\" that is not a finite number; the item keeps its value."},
        {R"({"isUnlock":true,"isSelected":false,"quantity":1e300})", true, false, 3,
         "Saved entry hat_OutfitsId has a \"quantity\" that is not a finite number; the item keeps its value."},
    };
    // Text that is not an object leaves all three values as authored. In an object each member is
    // judged alone: with "isUnlock":1 the item stays locked, while unselected and quantity 1 are
    // still taken. 1e300 fits a double but not a float, so it counts as not finite.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new engine for each entry, because entries are read when a store is created.
        Restart();
        log.Clear();
        engine().settings().SetString("hat_OutfitsId", c.entry);
        // A good entry behind the bad one: its quantity 2 proves that loading did not stop at the
        // hat.
        engine().settings().SetString("cap_OutfitsId", R"({"isUnlock":true,"isSelected":false,"quantity":2})");
        engine().settings().SetInt("boots_OutfitsId", 4);  // an entry of the wrong kind reads as text ""
        Manager_Store& store = CreateStore({MakeSection(
            "Outfits", {Draft("hat").Quantity(3).Selected().Locked(),
                        Draft("cap"),
                        Draft("boots").Quantity(1)})});
        auto hat = store.GetItem("hat");
        EXPECT_EQ(hat->isUnlock, c.isUnlock);
        EXPECT_EQ(hat->isSelected, c.isSelected);
        EXPECT_EQ(hat->quantity, c.quantity);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        EXPECT_EQ(store.GetItem("cap")->quantity, 2.0f);
        // The authored 1, not the stored integer 4.
        EXPECT_EQ(store.GetItem("boots")->quantity, 1.0f);
    }
}

}  // namespace
}  // namespace Zorvikon::Store::Testing
