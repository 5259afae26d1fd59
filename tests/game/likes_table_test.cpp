// The likes table asset: reading it, rejecting what is not a table, and binding its rows to
// the items of the upgrade section; and the game's own table over the game's catalogue.
#include <string>

#include <nlohmann/json.hpp>

#include "game/likes_table.h"
#include "store/data_store_catalogue.h"
#include "store/data_store_section.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::Data_GLP_LikesTable;

using LikesTableTest = EngineTest;

// The tests parse JSON into a likes table, then join the table to a store section. LoadFromJson
// either returns a whole table or logs an error and returns null, so one bad row discards the
// rest. RowsFor takes a section and pairs the table's item ids with that section's item pointers.
// The last test does the same with the two assets of the game, loaded through the engine's
// resources, and compares them position by position.
TEST_F(LikesTableTest, ReadsRowsInOrder)
{
    auto table = Data_GLP_LikesTable::LoadFromJson(
        nlohmann::json::parse(R"({"likesPerSelfie": [{"item": "a", "likes": 3}, {"item": "b", "likes": -2147483648}]})"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[0].item, "a");
    EXPECT_EQ(table->rows[0].likes, 3);
    // The lowest 32-bit value is still accepted. One step past the other end, 2147483648, is among
    // the rejected texts of the next test.
    EXPECT_EQ(table->rows[1].likes, -2147483648);
}

TEST_F(LikesTableTest, RejectsWhatIsNotATable)
{
    // Each text breaks one rule: the root is an object holding only a likesPerSelfie array, and a
    // row has exactly a text item and a whole 32-bit likes number. The value 18446744073709551615
    // would turn into -1 if it were narrowed without a range check.
    for (const char* text : {R"([])", R"({})", R"({"likesPerSelfie": {}})", R"({"likesPerSelfie": [], "extra": 1})",
                             R"({"likesPerSelfie": [{"item": "a"}]})", R"({"likesPerSelfie": [{"likes": 1}]})",
                             R"({"likesPerSelfie": [{"item": 1, "likes": 1}]})",
                             R"({"likesPerSelfie": [{"item": "a", "likes": 1.5}]})",
                             R"({"likesPerSelfie": [{"item": "a", "likes": 2147483648}]})",
                             R"({"likesPerSelfie": [{"item": "a", "likes": 18446744073709551615}]})",
                             R"({"likesPerSelfie": [{"item": "a", "likes": 1, "price": 2}]})"}) {
        EXPECT_EQ(Data_GLP_LikesTable::LoadFromJson(nlohmann::json::parse(text)), nullptr) << text;
    }
    // One error for each of the eleven texts, so a rejection reports once and stops.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "The likes table is rejected"), 11u);
}

TEST_F(LikesTableTest, RowsAreBoundToTheItemsOfTheSection)
{
    Store::Data_StoreSection section;
    section._name = "Upgrades";
    section.items = {MakeItem("a"), MakeItem("b")};
    Data_GLP_LikesTable table;
    table.rows = {{"b", 4}, {"ghost", 9}, {"a", 2}};
    auto rows = table.RowsFor(section);
    // Three rows go in and two come out. The result keeps the table's order, b before a, not the
    // section's, which is why rows[0] points at items[1].
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].item, section.items[1]);
    EXPECT_EQ(rows[0].likes, 4);
    EXPECT_EQ(rows[1].item, section.items[0]);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The likes table names \"ghost\", which is no item of the section Upgrades; the row is left out."));
}

TEST_F(LikesTableTest, TheGameTableCoversItsChainWithRisingLikesAndPrices)
{
    auto catalogue = engine().resources().Load<Store::Data_StoreCatalogue>("Glowpost/UpgradeCatalogue");
    auto table = engine().resources().Load<Data_GLP_LikesTable>("Glowpost/UpgradeLikes");
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(table, nullptr);
    const Store::Data_StoreSection& chain = *catalogue->sections.front();
    auto rows = table->RowsFor(chain);
    // Equal sizes must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(rows.size(), chain.items.size());
    EXPECT_TRUE(chain.items.front()->isSelected);
    EXPECT_EQ(chain.items.front()->quantity, 1.0f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].item, chain.items[i]) << i;
        EXPECT_EQ(chain.items[i]->sprite, "look_" + std::to_string(i));
        // The first upgrade has no predecessor to compare with, and it is the one that starts
        // selected and owned.
        if (i == 0) continue;
        EXPECT_GT(rows[i].likes, rows[i - 1].likes) << i;
        EXPECT_GT(chain.items[i]->price, chain.items[i - 1]->price) << i;
        EXPECT_FALSE(chain.items[i]->isSelected) << i;
        EXPECT_EQ(chain.items[i]->quantity, 0.0f) << i;
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
