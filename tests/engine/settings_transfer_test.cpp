// A whole store as one JSON document and back: every entry keeps its type and value, and
// a document that is wrong anywhere is refused whole, saying where.
#include <gtest/gtest.h>

#include "engine/settings_transfer.h"

namespace Zorvikon::Testing {
namespace {

// Turns a map of entries into a JSON document and reads it back, then feeds the reader a table of
// faulty documents. Each entry in the document names its type through the field that holds the
// value, "int", "float" or "text", and that is how a whole float survives a format with only one
// kind of number. The reader returns entries and an error together: a good document has an empty
// error, a faulty one has no entries.
TEST(SettingsTransfer, EveryEntryComesBackWithItsTypeAndValue)
{
    const std::map<std::string, SettingValue> entries = {
        {"GLP_Likes", 2147483647},
        {"debt", -2147483647 - 1},
        {"coins", 0.1f},
        {"whole", 300.0f},
        {"tiny", 1.0e-38f},
        {"Last Game Open Date", "12/23/2026 14:05:01"},
        {"look_0_upgrades", R"({"id":"look_0","name":"a \"hat\"\n"})"},
        {"naïve ключ", "текст"},
        {"empty", ""},
    };
    const std::string document = WriteSettingsDocument(entries);
    EXPECT_NE(document.find("\"float\": 0.1"), std::string::npos) << "floats in their shortest form";
    // 300.0 is written with the same digits as an int would be, so only the field name "float"
    // keeps the two apart when it is read back.
    EXPECT_NE(document.find("\"float\": 300"), std::string::npos);
    const SettingsDocument read = ReadSettingsDocument(document);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.entries, entries);
    EXPECT_TRUE(std::holds_alternative<float>(read.entries.at("whole"))) << "300.0 stays a float";
}

TEST(SettingsTransfer, ADocumentWrongAnywhereIsRefusedWhole)
{
    // Wraps the given entries in a correct header, so that the fault in such a case lies in the
    // entries and not around them.
    const auto document = [](const std::string& entries) {
        return R"({"format": "zorvikon-settings", "version": 1, "entries": [)" + entries + "]}";
    };
    struct Case {
        std::string text;
        const char* error;
    };
    // The numbers sit just past the limits: 2147483648 is one more than the largest int, 1e39
    // exceeds the largest float of about 3.4e38, and the long key has one byte too many. Entries
    // are counted from 1 in the errors.
    const Case cases[] = {
        {"not json", "it is not a JSON object"},
        {"[1, 2]", "it is not a JSON object"},
        {R"({"version": 1, "entries": []})", "it is not a saved progress"},
        {R"({"format": "zorvikon-settings", "version": 2, "entries": []})", "of a version this game does not read"},
        {R"({"format": "zorvikon-settings", "version": 1})", "it has no list of \"entries\""},
        {document(R"({"key": "a", "int": 1}, {"int": 2})"), "entry 2 has no key"},
        {document(R"({"key": "", "int": 2})"), "entry 1 has no key"},
        {document(R"({"key": "a", "int": 2147483648})"), "entry 1 (\"a\"): its \"int\" is beyond what an entry holds"},
        {document(R"({"key": "a", "int": 1.5})"), "its \"int\" is not a whole number"},
        {document(R"({"key": "a", "float": "abc"})"), "its \"float\" is not a finite number a float holds"},
        {document(R"({"key": "a", "float": 1e39})"), "its \"float\" is not a finite number a float holds"},
        {document(R"({"key": "a", "text": 5})"), "its \"text\" is not a text"},
        {document(R"({"key": "a", "int": 1, "text": "1"})"), "exactly one of"},
        {document(R"({"key": "a", "bool": true})"), "exactly one of"},
        {document(R"({"key": "a", "int": 1}, {"key": "a", "int": 2})"), "entry 2 (\"a\") repeats a key given before"},
        {document(R"({"key": ")" + std::string(kMaxTransferredKeyBytes + 1, 'k') + R"(", "int": 1})"),
         "has a key longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        const SettingsDocument read = ReadSettingsDocument(c.text);
        // Looks for a part of the error only, so the message may say more around it, such as the
        // entry's number and key.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.text.substr(0, 120) << "\n -> " << read.error;
        // Some cases begin with a sound entry and fail at the second; the first must not be handed
        // out either.
        EXPECT_TRUE(read.entries.empty()) << c.text.substr(0, 120);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
