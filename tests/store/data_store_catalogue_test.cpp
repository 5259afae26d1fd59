// Authored catalogues read from JSON data assets.
#include "store/data_store_catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "tests/store/store_fixture.h"

namespace Zorvikon::Store::Testing {
namespace {

using BuyMode = Data_StoreSection::BuyMode;
using UseMode = Data_StoreSection::UseMode;

// Points the engine's resources at the test data before any test loads from it, so that paths such
// as "Store/SampleCatalogue" resolve there.
class CatalogueTest : public StoreTest {
protected:
    CatalogueTest() { engine().resources().SetRoot(ZORVIKON_STORE_TEST_RESOURCES); }
};

TEST_F(CatalogueTest, TheSampleLoadsByResourcePathWithEveryField)
{
    auto catalogue = engine().resources().Load<Data_StoreCatalogue>("Store/SampleCatalogue");
    ASSERT_NE(catalogue, nullptr);
    // A second load must return the same object, not an equal one. All users of a path therefore
    // share one catalogue, and changing it would affect them all.
    EXPECT_EQ(engine().resources().Load<Data_StoreCatalogue>("Store/SampleCatalogue"), catalogue);
    EXPECT_EQ(catalogue->coinSprite, "icon_coin");
    EXPECT_EQ(catalogue->gemSprite, "icon_gem");
    EXPECT_EQ(catalogue->rewardedSprite, "icon_ad");
    // Stops the test here if the count is wrong, since the lines below index into the list without
    // a check.
    ASSERT_EQ(catalogue->sections.size(), 3u);

    const Data_StoreSection& upgrades = *catalogue->sections[0];
    EXPECT_EQ(upgrades._name, "Upgrades");
    EXPECT_EQ(upgrades.id, "upgrades");
    EXPECT_EQ(upgrades.buyMode, BuyMode::NonConsumable);
    EXPECT_EQ(upgrades.useMode, UseMode::Switch);
    ASSERT_EQ(upgrades.items.size(), 3u);
    // The item used to check every field, with values that differ from the defaults where
    // possible: it is locked, for example, while an item that omits the member is unlocked.
    const Data_StoreItem& drone = *upgrades.items[2];
    EXPECT_EQ(drone._name, "Drone");
    // The quotation marks are escaped in JSON and must arrive as plain characters.
    EXPECT_EQ(drone.exhibitionName, "Drone \"Sky\"");
    EXPECT_EQ(drone.id, "upgrade2");
    EXPECT_EQ(drone.sprite, "drone");
    EXPECT_FALSE(drone.isUnlock);
    EXPECT_FALSE(drone.isSelected);
    EXPECT_EQ(drone.quantity, 0.0f);
    // A price may have a fraction; 2.5 is exact in binary, so equality is a fair test.
    EXPECT_EQ(drone.price, 2.5f);
    EXPECT_EQ(drone.currency, Currencies::Gems);
    // The first upgrade is already owned and selected, which the upgrade chain in the next test
    // starts from.
    EXPECT_TRUE(upgrades.items[0]->isSelected);
    EXPECT_EQ(upgrades.items[0]->quantity, 1.0f);

    const Data_StoreSection& boosts = *catalogue->sections[1];
    EXPECT_EQ(boosts.buyMode, BuyMode::Consumable);
    EXPECT_EQ(boosts.useMode, UseMode::Consume);
    EXPECT_EQ(boosts.items[0]->currency, Currencies::Rewarded);
    EXPECT_EQ(boosts.items[1]->currency, Currencies::IAP);
    // Omitted members take the record's initial values.
    EXPECT_TRUE(boosts.items[0]->isUnlock);
    EXPECT_EQ(boosts.items[0]->exhibitionName, "");
    EXPECT_EQ(catalogue->sections[2]->buyMode, BuyMode::NonConsumable);
    EXPECT_EQ(catalogue->sections[2]->useMode, UseMode::MultiSelect);
    // A section without items is valid and loads as an empty list.
    EXPECT_TRUE(catalogue->sections[2]->items.empty());
}

TEST_F(CatalogueTest, AStoreBuiltFromTheSampleRunsTheUpgradeChain)
{
    auto catalogue = engine().resources().Load<Data_StoreCatalogue>("Store/SampleCatalogue");
    ASSERT_NE(catalogue, nullptr);
    // The balance of 150 is spent completely by the single purchase below, which leaves exactly 0
    // coins.
    Manager_Store& store = CreateStore({}, 150, 0, [&](Manager_Store& s) { s.UseCatalogue(*catalogue); });
    EXPECT_EQ(store.rewardedSprite, "icon_ad");
    std::vector<std::string> used;
    // Subscribed before the first frame, because the item that is selected from the start is
    // announced as used during it.
    store.OnItemUsed.Subscribe([&](const std::string& id) { used.push_back(id); });
    Frames(1);
    EXPECT_EQ(used, std::vector<std::string>{"upgrade0"});

    auto ringLight = store.GetItem("upgrade1", false);
    store.BuyItem(ringLight);
    // The upgrades section is in Switch mode, so using this item also deselects upgrade0; in a
    // MultiSelect section that need not follow.
    store.UseItem(ringLight);
    EXPECT_EQ(gameManager().coins, 0.0f);
    EXPECT_TRUE(ringLight->isSelected);
    EXPECT_FALSE(store.GetItem("upgrade0", false)->isSelected);
    // The store works on its own copies of the items. If the purchase wrote through to the
    // catalogue, later stores built from the same cached object would start with the item already
    // bought.
    EXPECT_EQ(catalogue->sections[0]->items[1]->quantity, 0.0f);
}

TEST_F(CatalogueTest, AFaultyCatalogueIsRejectedWithThePlaceOfTheFault)
{
    struct Case {
        const char* json;
        const char* error;
    };
    // Each text holds one fault, and the message gives its place with indexes counted from zero:
    // in sections[0].items[1].price the first item is valid and the second has the price "10", a
    // text that is not converted to a number. Unknown members are rejected too, so a misspelt
    // "prise" is reported and does not quietly leave the default price.
    const Case cases[] = {
        {R"([])", "Store catalogue rejected: catalogue must be an object."},
        {R"({"sections":{}})", "Store catalogue rejected: catalogue.sections must be a list."},
        {R"({"section":[]})", "Store catalogue rejected: catalogue has an unknown member \"section\"."},
        {R"({"sections":[{"id":"a"}]})", "Store catalogue rejected: sections[0] needs a \"name\"."},
        {R"({"sections":[{"name":"A","id":"a","useMode":"Toggle"}]})",
         "Store catalogue rejected: sections[0].useMode must be one of \"Switch\", \"MultiSelect\", \"Consume\"."},
        {R"({"sections":[{"name":"A","id":"a","buyMode":1}]})",
         "Store catalogue rejected: sections[0].buyMode must be one of \"NonConsumable\", \"Consumable\"."},
        {R"({"sections":[{"name":"A","id":"a","items":[{"name":"x","id":"x"},{"name":"y","id":"y","price":"10"}]}]})",
         "Store catalogue rejected: sections[0].items[1].price must be a finite number."},
        {R"({"sections":[{"name":"A","id":"a","items":[{"name":"x","id":"x","isUnlock":1}]}]})",
         "Store catalogue rejected: sections[0].items[0].isUnlock must be true or false."},
        {R"({"sections":[{"name":"A","id":"a","items":[{"name":"x","id":7}]}]})",
         "Store catalogue rejected: sections[0].items[0].id must be a text."},
        {R"({"sections":[{"name":"A","id":"a","items":[{"name":"x","id":"x","currency":"Gold"}]}]})",
         "Store catalogue rejected: sections[0].items[0].currency must be one of \"Coins\", \"Gems\", \"IAP\", "
         "\"Rewarded\"."},
        {R"({"sections":[{"name":"A","id":"a","items":[{"name":"x","id":"x","prise":3}]}]})",
         "Store catalogue rejected: sections[0].items[0] has an unknown member \"prise\"."},
    };
    for (const Case& c : cases) {
        // Adds the JSON text to any failure message, as all cases share the same two checks.
        SCOPED_TRACE(c.json);
        // Removes the messages of earlier cases, so that only this load can satisfy the search.
        log.Clear();
        // The parser itself throws on malformed text, so all cases are valid JSON with a wrong
        // structure. One fault rejects the whole catalogue, and the caller gets a null pointer
        // instead of a partial result.
        EXPECT_EQ(Data_StoreCatalogue::LoadFromJson(nlohmann::json::parse(c.json)), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }
}

}  // namespace
}  // namespace Zorvikon::Store::Testing
