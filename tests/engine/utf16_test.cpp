// UTF-16 unit counts over UTF-8 text: two units outside the basic plane, nothing for text
// that is not UTF-8, and prefixes that never end inside a character.
#include <gtest/gtest.h>

#include "engine/utf16.h"

namespace Zorvikon {
namespace {

TEST(Utf16, UnitsOfEachKindOfCharacter)
{
    struct Case {
        const char* text;
        std::size_t units;
    };
    for (const Case& test : {Case{"", 0}, Case{"Tutorial", 8}, Case{"\xC3\x89tape", 5},   // É: two bytes, one unit
                             Case{"\xE2\x82\xAC", 1},                                      // €: three bytes
                             Case{"\xF0\x9F\x8E\x89x", 3}}) {                              // 🎉: four bytes, two units
        EXPECT_EQ(Utf16::CountUnits(test.text), test.units) << test.text;
    }
}

TEST(Utf16, TextThatIsNotUtf8HasNoCount)
{
    for (const char* text : {"\x80", "a\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                             "\xF8\x88\x80\x80\x80", "\xC3\x28"})
        EXPECT_FALSE(Utf16::CountUnits(text)) << text;
}

TEST(Utf16, PrefixesEndOnCharacterBoundaries)
{
    const std::string text = "a\xF0\x9F\x8E\x89\xC3\x89";  // a 🎉 É: units 1 + 2 + 1
    struct Case {
        std::size_t units;
        std::optional<std::size_t> bytes;
    };
    for (const Case& test : {Case{0, 0}, Case{1, 1}, Case{2, std::nullopt}, Case{3, 5}, Case{4, 7},
                             Case{5, std::nullopt}})
        EXPECT_EQ(Utf16::PrefixBytes(text, test.units), test.bytes) << test.units;
    EXPECT_FALSE(Utf16::PrefixBytes("a\xFF", 2));
    EXPECT_EQ(Utf16::PrefixBytes("a\xFF", 1), 1u) << "what follows the prefix is not read";
}

}  // namespace
}  // namespace Zorvikon
