// The saved form of an item: one line of JSON that reads back whatever its texts hold.
#include "store/item_record.h"

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"

namespace Zorvikon::Store {
namespace {

TEST(ItemRecord, TextsAreEscapedIntoOneLineThatReadsBack)
{
    // The set covers quotes, backslashes, control characters, JSON punctuation, the line separator
    // U+2028 and an emoji outside the 16-bit range. The explicit length 10 (3 + 1 + 6) keeps the
    // NUL, which would otherwise end the string.
    const std::string names[] = {
        "plain",
        "say \"hi\"",
        "back\\slash",
        "two\nlines\r\tand tab",
        "caf\xc3\xa9 \xe2\x80\xa8 \xf0\x9f\x98\x80",
        std::string("nul\0inside", 10),
        "}{\":,[]",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Data_StoreItem item;
        item._name = name;
        item.exhibitionName = name;
        std::string line = WriteItemRecord(item, {false, true, 2.5f});
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(line.find('\r'), std::string::npos);
        // Without the cast, a signed char of 0x80 or more is negative and would pass this check.
        for (char c : line) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
        nlohmann::json record = nlohmann::json::parse(line);
        EXPECT_EQ(record["_name"], name);
        EXPECT_EQ(ReadItemRecord(line, "key", {}), (ItemState{false, true, 2.5f}));
    }
}

TEST(ItemRecord, BrokenTextIsReplacedRatherThanLosingTheEntry)
{
    Data_StoreItem item;
    // The bytes 0xff and 0xfe cannot occur in valid UTF-8.
    item._name = "bad \xff\xfe utf8";
    std::string line = WriteItemRecord(item, {true, false, 1});
    EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded());
    EXPECT_EQ(ReadItemRecord(line, "key", {}), (ItemState{true, false, 1}));
}

TEST(ItemRecord, QuantitiesKeepTheirExactFloatValue)
{
    // 16777217 is not representable as a float and is already 16777216 here, so the comparison is
    // float to float. 3.4e38 lies just under the float maximum, and -2.5 shows that negative
    // quantities are not clamped.
    for (float quantity : {0.1f, 3.0f, 1e-7f, 16777217.0f, -2.5f, 3.4e38f}) {
        Data_StoreItem item;
        std::string line = WriteItemRecord(item, {true, false, quantity});
        EXPECT_EQ(ReadItemRecord(line, "key", {}).quantity, quantity) << line;
    }
}

}  // namespace
}  // namespace Zorvikon::Store
