// The stored form of a list of texts: round trips of the lists that occur, refused writes
// that keep the old entry, and stored texts that read as an empty list with an error line.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/string_array.h"

namespace Zorvikon {
namespace {

// Checks the stored text form of a string list from both sides: Write and ReadText directly, then
// Set and Get through an in-memory settings store. Accepted lists must come back unchanged,
// refused lists must leave the old entry in place, and unreadable entries must give an empty list.
// The two constants sit on either side of the longest accepted text.
const std::string k255(255, 'n');
const std::string k256(256, 'n');
// 128 characters of two units each: 256 units in 512 bytes.
std::string Emoji(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "\xF0\x9F\x8E\x89";
    return text;
}

TEST(StringArray, ListsWriteInTheStoredFormAndReadBack)
{
    struct Case {
        std::vector<std::string> texts;
        const char* stored;  // nullptr: only the round trip is checked
    };
    // The first bar ends the header, so the bar inside "a|b" stays part of its text. Emoji(127)
    // plus "x" is 254 + 1 = 255 units in 509 bytes: the limit counts units, not bytes.
    for (const Case& test : {Case{{}, "Aw==|"}, Case{{"Tutorial"}, "Awg=|Tutorial"}, Case{{"Intro", "Tut"}, "AwUD|IntroTut"},
                             Case{{"\xC3\x89tape"}, "AwU=|\xC3\x89tape"},
                             Case{{"\xF0\x9F\x8E\x89x"}, "AwM=|\xF0\x9F\x8E\x89x"},
                             Case{{"", "a|b", ""}, "AwADAA==|a|b"}, Case{{k255, "x"}, nullptr},
                             Case{{Emoji(127) + "x"}, nullptr}}) {
        const StringArray::Written written = StringArray::Write(test.texts);
        ASSERT_EQ(written.error, "");
        if (test.stored) {
            EXPECT_EQ(written.text, test.stored);
        }
        const StringArray::Read read = StringArray::ReadText(written.text);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.texts, test.texts) << written.text;
    }
}

TEST(StringArray, TooLongOrBrokenTextsAreRefusedAndTheEntryKept)
{
    // The good text "ok" beside a bad one must not be saved alone, and a lone lead byte is not
    // whole UTF-8.
    for (const std::vector<std::string>& texts :
         {std::vector<std::string>{"ok", k256}, std::vector<std::string>{Emoji(128)}, std::vector<std::string>{"\xC3"}}) {
        auto settings = SettingsStore::InMemory();
        settings->SetString("List", "Awg=|Tutorial");
        LogCapture log;
        EXPECT_FALSE(StringArray::Set(*settings, "List", texts));
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
        EXPECT_EQ(settings->GetString("List"), "Awg=|Tutorial");
        EXPECT_EQ(StringArray::Get(*settings, "List"), std::vector<std::string>{"Tutorial"});
    }
}

TEST(StringArray, StoredTextsThatAreNotAListReadEmptyWithAnError)
{
    // "AwU=" heads a text of five characters in the write test, so three characters after it do
    // not fit.
    for (const char* stored : {"", "Aw", "Aw|x", "AQ==|x", "AwU=|abc", "@@@@|x", "Awg=",
                               "AwE=|\xF0\x9F\x8E\x89", "AwE=|\xC3", "|Aw==|"}) {
        auto settings = SettingsStore::InMemory();
        settings->SetString("List", stored);
        LogCapture log;
        EXPECT_TRUE(StringArray::Get(*settings, "List").empty()) << stored;
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u) << stored;
    }
}

TEST(StringArray, AMissingEntryIsAnEmptyListWithoutALine)
{
    auto settings = SettingsStore::InMemory();
    LogCapture log;
    // An entry that was never set is normal, unlike the stored empty string above, which logs an
    // error.
    EXPECT_TRUE(StringArray::Get(*settings, "List").empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Zorvikon
