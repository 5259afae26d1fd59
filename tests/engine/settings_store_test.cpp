// The settings store: typed reads and their conversions, batched writes, failed writes
// kept and tried again, and what survives a restart, a kill or a damaged file.
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/sqlite_settings_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fake_settings_backend.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

// Exercises the settings store at three depths: in memory for typed reads, over a fake backend
// whose rows and failures the test controls, and on a real SQLite file for restarts, damage and a
// killed process. Setters change the entries in memory at once and leave a pending change, which
// reaches the backend through Save(), at the end of an engine frame or when the store is
// destroyed. Tests of the fake backend set failWith before the write that should fail and clear it
// to let a later one through. File tests reopen the path with a second store, so that what they
// read has really been written.
class SettingsStoreTest : public EngineTest {
protected:
    std::string IntegrityCheck() const
    {
        sqlite3* database = nullptr;
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        // Stays in place when the query yields no row, for instance because the file could not be
        // opened, so a failed check cannot be mistaken for "ok".
        std::string result = "no answer";
        sqlite3_exec(
            database, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                // Zero tells sqlite3_exec to go on; anything else would abort the query.
                return 0;
            },
            &result, nullptr);
        sqlite3_close(database);
        return result;
    }

    ScratchFolder scratch{"settings"};
    fs::path folder = scratch.path();
    // Not const, because the test of an unwritable place points it below a plain file before it
    // opens the store.
    fs::path file = folder / "settings.db";
};

TEST_F(SettingsStoreTest, NumbersConvertExactlyAndAnythingElseKeepsTheDefaultWithAWarning)
{
    // One stored value and what each numeric read should make of it. A conversion counts only when
    // it is exact, so either side may be empty while the other is not.
    struct Case {
        SettingValue stored;
        std::optional<int> asInt;      // empty: the default, with a warning
        std::optional<float> asFloat;  // empty: the default, with a warning
    };
    // A float has 24 significant bits, so 16777216 (2 to the 24th) fits, while 16777217 falls
    // between two floats. At the other end, -2147483648 is a power of two that a float holds
    // exactly and also the smallest int, so both reads succeed.
    const Case cases[] = {
        {300, 300, 300.0f},
        {-7, -7, -7.0f},
        {5.0f, 5, 5.0f},
        {5.5f, std::nullopt, 5.5f},
        {16777216, 16777216, 16777216.0f},
        {16777217, 16777217, std::nullopt},  // no float is that number
        {3.0e9f, std::nullopt, 3.0e9f},      // no int is that number
        {-2147483648.0f, -2147483647 - 1, -2147483648.0f},
        {std::string("5"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DescribeValue(c.stored));
        // Emptied for each case, because the warning count below must cover this value alone.
        log.Clear();
        auto store = SettingsStore::InMemory();
        if (const int* number = std::get_if<int>(&c.stored)) store->SetInt("level", *number);
        if (const float* real = std::get_if<float>(&c.stored)) store->SetFloat("level", *real);
        if (const std::string* text = std::get_if<std::string>(&c.stored)) store->SetString("level", *text);
        // The defaults 1 and -1 differ from every stored number in the table, so a default cannot
        // pass for a converted value.
        EXPECT_EQ(store->GetInt("level", 1), c.asInt.value_or(1));
        EXPECT_EQ(store->GetFloat("level", -1.0f), c.asFloat.value_or(-1.0f));
        // One warning for the key, whichever read found it mistyped.
        const std::size_t warnings = c.asInt && c.asFloat ? 0u : 1u;
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "The settings entry \"level\" holds"), warnings);
    }
}

TEST_F(SettingsStoreTest, AMistypedEntryIsReportedOnceUntilItIsWrittenAgain)
{
    auto store = SettingsStore::InMemory();
    store->SetString("coins", "lots");
    for (int read = 0; read < 3; ++read) EXPECT_EQ(store->GetFloat("coins"), 0.0f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "\"coins\" holds the text \"lots\", not a number; 0 is used"), 1u);
    EXPECT_EQ(store->GetString("coins", "x"), "lots");
    // Writing the key again allows a new report even though the value is still a text. The
    // different word tells the second warning from the first.
    store->SetString("coins", "many");
    EXPECT_EQ(store->GetFloat("coins"), 0.0f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "\"coins\" holds the text \"many\""), 1u);
}

TEST_F(SettingsStoreTest, StoredNumbersBeyondWhatAnEntryHoldsAreClampedWithAWarning)
{
    auto state = std::make_shared<FakeBackendState>();
    // The rows are placed straight into the backend, since SetInt could not even be given these
    // numbers. They are 64-bit integers and doubles, while an entry holds an int or a float.
    state->rows = {{"GLP_Likes", std::int64_t{2147483648}},
                   {"huge", std::int64_t{9223372036854775807}},
                   {"low", std::int64_t{-2147483649}},
                   {"fine", std::int64_t{-2147483648}},
                   {"coins", 1e300},
                   {"debt", -std::numeric_limits<double>::infinity()},
                   {"gone", std::nan("")},
                   {"ratio", 0.1}};
    auto store = FakeStore(state);
    EXPECT_EQ(store->GetInt("GLP_Likes"), 2147483647);
    EXPECT_EQ(store->GetInt("huge"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
    // plain literal.
    EXPECT_EQ(store->GetInt("low"), -2147483647 - 1);
    EXPECT_EQ(store->GetInt("fine"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("coins"), std::numeric_limits<float>::max());
    EXPECT_EQ(store->GetFloat("debt"), -std::numeric_limits<float>::max());
    // NaN lies neither above nor below the range, so there is no end to clamp it to and the entry
    // is left out.
    EXPECT_FALSE(store->HasKey("gone"));
    // 0.1 as a double is rounded to the nearest float. That is ordinary loss of precision, not a
    // value out of range, and it brings no warning.
    EXPECT_EQ(store->GetFloat("ratio"), 0.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The saved \"GLP_Likes\": 2147483648 is more than an entry holds; 2147483647 is used."));
    for (const char* key : {"huge", "low", "coins", "debt", "gone"})
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, std::string("The saved \"") + key + "\""), 1u) << key;
    // Six of the eight rows warn; "fine" is exactly the smallest int and "ratio" is only rounded,
    // so both load quietly.
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 6u);
}

TEST_F(SettingsStoreTest, CountersAreReadWithinTheirRange)
{
    auto store = SettingsStore::InMemory();
    store->SetInt("GLP_Likes", -40);
    store->SetFloat("coins", 12.5f);
    EXPECT_EQ(store->GetIntInRange("GLP_Likes", 0, 0, 100), 0);
    EXPECT_EQ(store->GetFloatInRange("coins", 0.0f, 0.0f, 10.0f), 10.0f);
    EXPECT_EQ(store->GetIntInRange("missing", -3, 0, 100), 0) << "an absent key clamps its default quietly";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The saved \"GLP_Likes\" of -40 is outside 0 to 100; 0 is used."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The saved \"coins\" of 12.5 is outside 0 to 10; 10 is used."));
    // Only the two stored values warn. The default of -3 for the missing key is raised to 0
    // without a word, since nothing saved was wrong.
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 2u);
}

TEST_F(SettingsStoreTest, ANonFiniteNumberIsNeverStored)
{
    auto state = std::make_shared<FakeBackendState>();
    auto store = FakeStore(state);
    store->SetFloat("coins", 40.0f);
    // NaN is refused outright and the 40 set before it stays, whereas the infinity below has a
    // nearest finite value and is clamped to it.
    store->SetFloat("coins", std::nanf(""));
    EXPECT_EQ(store->GetFloat("coins"), 40.0f);
    store->SetFloat("gems", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetFloat("gems"), std::numeric_limits<float>::max());
    ASSERT_TRUE(store->Save());
    // The backend holds real numbers as doubles. Widening a float to a double is exact, so the
    // rows can be compared for equality.
    EXPECT_EQ(state->rows.at("coins"), StoredValue(40.0));
    EXPECT_EQ(state->rows.at("gems"), StoredValue(static_cast<double>(std::numeric_limits<float>::max())));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "which is never stored"), 2u);
}

TEST_F(SettingsStoreTest, ReadsOfAbsentKeysYieldTheDefault)
{
    auto store = SettingsStore::InMemory();
    store->SetString("name", "Ana");
    EXPECT_EQ(store->GetInt("missing", 9), 9);
    EXPECT_EQ(store->GetString("missing", "none"), "none");
    EXPECT_TRUE(store->HasKey("name"));
    store->DeleteKey("name");
    // The deletion shows at once, before anything is saved.
    EXPECT_FALSE(store->HasKey("name"));
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsEveryChangeAndTheTriesAreSpacedOut)
{
    auto state = std::make_shared<FakeBackendState>();
    state->failWith = SaveProblem::DiskFull;
    // The store is handed to the engine here because it is the engine's frames that trigger the
    // tries.
    Restart(FakeStore(state));
    SettingsStore& settings = engine().settings();
    settings.SetInt("GLP_Likes", 5);
    Frames(1000);
    EXPECT_EQ(settings.GetInt("GLP_Likes"), 5);
    EXPECT_EQ(settings.PendingChangeCount(), 1u);
    // Tries after 1, 2, 4, ... frames: ten of them in a thousand frames, not a thousand.
    EXPECT_GE(state->writeAttempts, 9);
    // If the first try falls in frame 1 and the wait doubles each time, tries come in frames 1, 2,
    // 4 and so on up to 512, which makes ten. The bounds of 9 and 11 leave room for counting from
    // one frame earlier or later.
    EXPECT_LE(state->writeAttempts, 11);
    EXPECT_FALSE(settings.Status().saved);
    EXPECT_EQ(settings.Status().problem, SaveProblem::DiskFull);
    // About ten tries failed, but the same problem is logged once and not per try.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Could not write the settings to the fake store"), 1u);

    state->failWith = SaveProblem::None;
    // A change made while writes are failing joins the one already waiting, and both must arrive
    // together with the next good try.
    settings.SetInt("coins", 7);
    Frames(512);
    EXPECT_EQ(settings.PendingChangeCount(), 0u) << "the next try comes within the longest wait";
    EXPECT_EQ(state->rows.at("GLP_Likes"), StoredValue(std::int64_t{5}));
    EXPECT_EQ(state->rows.at("coins"), StoredValue(std::int64_t{7}));
    EXPECT_TRUE(settings.Status().saved);
    EXPECT_EQ(settings.Status().problem, SaveProblem::None);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "The settings were written to the fake store again."));
}

TEST_F(SettingsStoreTest, TheOutcomeOfTheLastSaveOutlivesTheStore)
{
    auto state = std::make_shared<FakeBackendState>();
    std::shared_ptr<const SaveStatus> status;
    {
        auto store = FakeStore(state);
        // Taken while the store is alive. The shared pointer keeps the status readable after the
        // block has destroyed the store.
        status = store->SharedStatus();
        store->SetInt("ProgressLvl", 3);
        // Set after the change and without a Save(), so the write that fails is the one made on
        // closing.
        state->failWith = SaveProblem::NotWritable;
    }
    EXPECT_FALSE(status->saved);
    EXPECT_EQ(status->problem, SaveProblem::NotWritable);
    EXPECT_EQ(status->place, "the fake store");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The settings store the fake store closed with 1 changes it could not "
                                              "write: attempt to write a readonly database."));

    state->failWith = SaveProblem::None;
    {
        auto store = FakeStore(state);
        // The second store is asked for its own status; the one held so far describes the store
        // that failed.
        status = store->SharedStatus();
        store->SetInt("ProgressLvl", 4);
    }
    EXPECT_TRUE(status->saved);
    EXPECT_EQ(state->rows.at("ProgressLvl"), StoredValue(std::int64_t{4}));
}

TEST_F(SettingsStoreTest, ReplacingEverythingHappensWholeOrNotAtAll)
{
    auto state = std::make_shared<FakeBackendState>();
    state->rows = {{"GLP_Likes", std::int64_t{10}}, {"old", std::string("x")}};
    auto store = FakeStore(state);
    const std::map<std::string, SettingValue> imported = {{"GLP_Likes", 99}, {"coins", 2.5f}};

    state->failWith = SaveProblem::DiskFull;
    // The failed replacement must leave both sides alone: memory still answers 10 and keeps "old",
    // and the backend still has its two rows.
    EXPECT_EQ(store->ReplaceAll(imported).problem, SaveProblem::DiskFull);
    EXPECT_EQ(store->GetInt("GLP_Likes"), 10);
    EXPECT_TRUE(store->HasKey("old"));
    EXPECT_EQ(state->rows.size(), 2u);

    state->failWith = SaveProblem::None;
    EXPECT_TRUE(store->ReplaceAll(imported).Written());
    EXPECT_EQ(store->Entries(), imported);
    // The rows equal the import alone, so "old" is gone. The int arrives as a 64-bit integer and
    // the float as the double 2.5.
    EXPECT_EQ(state->rows, (std::map<std::string, StoredValue>{{"GLP_Likes", std::int64_t{99}}, {"coins", 2.5}}));
    // ReplaceAll writes by itself, so nothing is left for a later Save().
    EXPECT_EQ(store->PendingChangeCount(), 0u);
}

TEST_F(SettingsStoreTest, EverythingWrittenComesBackAfterARestart)
{
    {
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("coins", -7);
        store->SetFloat("NumberOfFollowers", 0.1f);
        // Quotes, a backslash and a two-byte UTF-8 character, which would show any escaping or
        // re-encoding on the way to the file and back.
        store->SetString("item", "{\"name\":\"a \\\"b\\\"\\n\xc3\xa9\"}");
        store->SetInt("gone", 1);
        EXPECT_TRUE(store->Save());
        // Deleted only after the save has put the row into the file. Deleted earlier, it would
        // never have been there, and the check after reopening would prove nothing. The removal
        // itself is written when the store closes.
        store->DeleteKey("gone");
    }
    auto reopened = SettingsStore::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("coins"), -7);
    EXPECT_EQ(reopened->GetFloat("NumberOfFollowers"), 0.1f);
    EXPECT_EQ(reopened->GetString("item"), "{\"name\":\"a \\\"b\\\"\\n\xc3\xa9\"}");
    EXPECT_FALSE(reopened->HasKey("gone"));
}

TEST_F(SettingsStoreTest, TheEngineWritesChangesAtTheEndOfEachFrame)
{
    Restart(SettingsStore::OpenFile(file));
    engine().settings().SetInt("UpgradeIndex", 3);
    EXPECT_EQ(engine().settings().PendingChangeCount(), 1u);
    Frames(1);
    EXPECT_EQ(engine().settings().PendingChangeCount(), 0u);
    // A second store opens the file while the engine still has its own, so the value is seen
    // through the file and not through shared memory.
    auto other = SettingsStore::OpenFile(file);
    EXPECT_EQ(other->GetInt("UpgradeIndex"), 3);
}

TEST_F(SettingsStoreTest, DeleteAllClearsTheFileToo)
{
    {
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("a", 1);
        // Puts "a" into the file first, so that DeleteAll has a stored row to remove and not just
        // a pending change.
        store->Save();
        store->DeleteAll();
        // Set after DeleteAll and before the close, so the order matters: clearing must not
        // swallow a change that came later.
        store->SetInt("b", 2);
    }
    auto reopened = SettingsStore::OpenFile(file);
    EXPECT_FALSE(reopened->HasKey("a"));
    EXPECT_EQ(reopened->GetInt("b"), 2);
}

TEST_F(SettingsStoreTest, AGarbageFileIsMovedAsideAndAFreshStoreBegins)
{
    // An output stream creates a file but not its folder, so the folder has to exist first.
    fs::create_directories(folder);
    std::ofstream(file) << "this is not a database, it is a shopping list\n";
    auto store = SettingsStore::OpenFile(file);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "was damaged"), 1u);
    store->SetInt("coins", 2);
    EXPECT_TRUE(store->Save());
    int asideFiles = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++asideFiles;
    EXPECT_EQ(asideFiles, 1);
    // Checks the new file at the original path, since the garbage has been moved to another name
    // by now.
    EXPECT_EQ(IntegrityCheck(), "ok");
}

TEST_F(SettingsStoreTest, AnUnwritablePlaceKeepsChangesInMemoryAndLogsOnce)
{
    // A plain file where the store's folder should be: no one, not even the superuser,
    // can create the store there.
    fs::create_directories(folder);
    std::ofstream(folder / "blocker") << "x";
    file = folder / "blocker" / "settings.db";
    auto store = SettingsStore::OpenFile(file);
    store->SetInt("coins", 4);
    EXPECT_FALSE(store->Save());
    store->SetInt("coins", 5);
    // The second failure has the same cause and adds no line to the log, which is why the count
    // below stays at two.
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_EQ(log.CountOf(LogLevel::Error), 2u) << "one for the open, one for the first failed write";
    fs::remove(folder / "blocker");
    // The same store recovers without being reopened: once the blocker is gone, this save creates
    // what is missing and writes the waiting change.
    EXPECT_TRUE(store->Save());
    // 5 and not 4, because a later change to a key replaces the one still waiting.
    EXPECT_EQ(SettingsStore::OpenFile(file)->GetInt("coins"), 5);
}

TEST_F(SettingsStoreTest, AProcessKilledMidWritingLeavesAHealthyStoreWithItsLastCommit)
{
    fs::create_directories(folder);
    // The rounds share one file, so each child opens what the last kill left and counts on from
    // there.
    for (int round = 0; round < 5; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            auto store = SettingsStore::OpenFile(file);
            // The loop has no end of its own; the child runs until the parent kills it, most
            // likely in the middle of a write.
            for (int counter = store->GetInt("counter") + 1;; ++counter) {
                store->SetInt("counter", counter);
                // The length follows from the counter, for example 234 characters for 1234. If a
                // commit could be split, the two entries would disagree after the kill.
                store->SetString("text", std::string(static_cast<std::size_t>(counter % 500), 'x'));
                // A save that gave way to the background work commits with the next one.
                if (!store->Save()) continue;
                int committed = counter;
                // Reported only after the save succeeded, so each number the parent reads stands
                // for a finished commit. _exit leaves without running destructors, so the child
                // never cleans up the scratch folder that the parent still uses.
                if (::write(pipeEnds[1], &committed, sizeof committed) < 0) ::_exit(1);
            }
        }
        ::close(pipeEnds[1]);
        int last = 0;
        // Waits for 50, 87, 124, 161 and then 198 reports, so that the kill lands at a different
        // point of the work in each round.
        for (int received = 0; received < 50 + round * 37;)
            if (::read(pipeEnds[0], &last, sizeof last) == sizeof last) ++received;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(pipeEnds[0]);

        // The child has been killed and waited for by now, so its locks on the file are released
        // and nothing writes any more.
        EXPECT_EQ(IntegrityCheck(), "ok");
        auto store = SettingsStore::OpenFile(file);
        // At least and not equal: the child may have committed again between the last report read
        // here and the kill.
        EXPECT_GE(store->GetInt("counter"), last) << "a reported commit was lost";
        EXPECT_EQ(store->GetString("text").size(), static_cast<std::size_t>(store->GetInt("counter") % 500));
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
