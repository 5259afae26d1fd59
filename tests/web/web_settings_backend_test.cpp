/*
 * Runs SettingsStore on top of WebSettingsBackend, which keeps all settings as one JSON text in a
 * place that can be read and written. Most tests write through one store, let it go and open a
 * second on the same place, so they check what was really stored and not what was in memory. The
 * others plant a damaged or odd text first, or make writes fail.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/settings_store.h"
#include "tests/support/scratch_folder.h"
#include "web/web_settings_backend.h"

namespace Zorvikon::Web {
namespace {

std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file)
{
    return std::make_unique<SettingsStore>(std::make_unique<WebSettingsBackend>(FileTextPlace(file)));
}

// A file that can't be opened reads as an empty text, not as an error.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be opened right after.
void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A place whose writes can be made to fail, to see a failed commit keep the last one.
class FailingPlace final : public TextPlace {
public:
    explicit FailingPlace(std::string* stored, bool* fail) : stored_(stored), fail_(fail) {}
    // An empty text stands for nothing stored yet, as on a first run.
    std::optional<std::string> Read() override { return stored_->empty() ? std::nullopt : std::optional(*stored_); }
    WriteOutcome Write(const std::string& text) override
    {
        // Returns before the stored text is touched, so a failed write leaves the previous one
        // whole.
        if (*fail_) return {SaveProblem::DiskFull, "full"};
        *stored_ = text;
        return {};
    }
    bool MoveAside(const std::string&) override { return false; }
    std::string Describe() const override { return "memory"; }

private:
    // Both are owned by the test and must outlive the store that holds this place; they let the
    // test switch failures on and read the text after the store is gone.
    std::string* stored_;
    bool* fail_;
};

TEST(WebSettingsBackend, KeepsEachKindOfValueAcrossRuns)
{
    Testing::ScratchFolder folder("web-settings");
    // Nothing here creates the "data" folder, so saving has to.
    const auto file = folder / "data" / "settings.db";
    {
        auto store = Open(file);
        store->SetInt("likes", 2147483647);
        store->SetInt("negative", -5);
        store->SetFloat("coins", 0.1f);
        store->SetFloat("whole", 20.0f);
        // Below the smallest normal float, about 1.18e-38, so it is lost if subnormal numbers are
        // flushed to zero on the way.
        store->SetFloat("tiny", 1e-40f);
        store->SetString("name", "Zoë \"quoted\"\n");
        store->SetString("gone", "soon");
        store->Save();
        // Comes after the last Save, so it reaches the file only if the store commits when it is
        // destroyed at the end of this block.
        store->DeleteKey("gone");
    }
    auto store = Open(file);
    EXPECT_EQ(store->GetInt("likes"), 2147483647);
    EXPECT_EQ(store->GetInt("negative"), -5);
    EXPECT_EQ(store->GetFloat("coins"), 0.1f);
    // A float that is a whole number stays a float, not an integer.
    EXPECT_EQ(store->GetFloat("whole"), 20.0f);
    EXPECT_NE(ReadFile(file).find(R"("whole":20.0)"), std::string::npos) << ReadFile(file);
    EXPECT_EQ(store->GetFloat("tiny"), 1e-40f);
    EXPECT_EQ(store->GetString("name"), "Zoë \"quoted\"\n");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->EntryCount(), 6u);
}

TEST(WebSettingsBackend, DeleteAllClearsWhatWasStored)
{
    Testing::ScratchFolder folder("web-settings");
    const auto file = folder / "settings.db";
    {
        auto store = Open(file);
        store->SetInt("a", 1);
        store->Save();
        store->DeleteAll();
        // Neither this nor DeleteAll is followed by a Save; both rely on the commit at the store's
        // end.
        store->SetInt("b", 2);
    }
    auto store = Open(file);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
}

TEST(WebSettingsBackend, SetsADamagedStoreAsideAndStartsFresh)
{
    // The first and third are broken JSON. The other two are valid JSON but no object, and must
    // count as damaged as well.
    for (const char* damaged : {"{\"likes\": 3", "[1, 2]", "not json at all", "\"text\""}) {
        Testing::ScratchFolder folder("web-settings");
        const auto file = folder / "settings.db";
        WriteFile(file, damaged);
        LogCapture log;
        auto store = Open(file);
        EXPECT_EQ(store->EntryCount(), 0u) << damaged;
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "was damaged; it was moved to"), 1u) << damaged;
        int asideCount = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for the prefix; what follows it in the name is left open.
            if (entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0) {
                ++asideCount;
                EXPECT_EQ(ReadFile(entry.path()), damaged);
            }
        }
        EXPECT_EQ(asideCount, 1) << damaged;
        store->SetInt("likes", 4);
        store->Save();
        EXPECT_EQ(Open(file)->GetInt("likes"), 4) << damaged;
    }
}

// As with the SQLite file: a value that is no number nor text is skipped with a warning, a
// number beyond an entry's range is brought into it.
TEST(WebSettingsBackend, SkipsValuesItCannotReadAndClampsWideNumbers)
{
    Testing::ScratchFolder folder("web-settings");
    const auto file = folder / "settings.db";
    WriteFile(file, R"({"ok": 3, "big": 4294967296, "list": [1], "object": {}, "flag": true, "none": null,
                        "f": 2.5, "huge": 1e300, "giant": 18446744073709551615})");
    LogCapture log;
    auto store = Open(file);
    EXPECT_EQ(store->GetInt("ok"), 3);
    EXPECT_EQ(store->GetFloat("f"), 2.5f);
    // 4294967296 is 2 to the 32nd, whose low 32 bits are all zero: cutting it down would give 0,
    // where clamping gives the largest int.
    EXPECT_EQ(store->GetInt("big"), 2147483647);
    EXPECT_EQ(store->GetFloat("huge"), std::numeric_limits<float>::max());
    // This number is beyond a signed 64-bit integer, so it is read as a float and not clamped as
    // an int.
    EXPECT_EQ(store->GetFloat("giant"), 18446744073709551615.0f);
    for (const char* key : {"list", "object", "flag", "none"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, std::string("\"") + key + "\", which holds no number nor text"), 1u)
            << key;
    }
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
}

TEST(WebSettingsBackend, AFailedCommitKeepsTheLastOneWhole)
{
    std::string stored;
    bool fail = false;
    {
        LogCapture quiet;
        SettingsStore store(std::make_unique<WebSettingsBackend>(std::make_unique<FailingPlace>(&stored, &fail)));
        store.SetInt("likes", 1);
        EXPECT_TRUE(store.Save());
        // Stays on until the store is destroyed, so a last attempt to commit at that point fails
        // as well and can't slip the new values in.
        fail = true;
        store.SetInt("likes", 2);
        store.SetInt("coins", 9);
        EXPECT_FALSE(store.Save());
        // The changes of the failed save stay pending, so a later Save could still write them.
        EXPECT_EQ(store.PendingChangeCount(), 2u);
    }
    fail = false;
    SettingsStore reopened(std::make_unique<WebSettingsBackend>(std::make_unique<FailingPlace>(&stored, &fail)));
    EXPECT_EQ(reopened.GetInt("likes"), 1);
    EXPECT_FALSE(reopened.HasKey("coins"));
}

}  // namespace
}  // namespace Zorvikon::Web
