// The settings store: typed reads, batched writes, and what survives a restart, a kill or
// a damaged file.
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/sqlite_settings_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

// Checks the settings store from single typed reads up to a process killed while writing. Changes
// collect in memory and reach the SQLite file on Save, at the end of an engine frame or when the
// store closes. Most tests therefore write in an inner scope or save, then open the same file
// again and compare. IntegrityCheck looks at the file through SQLite directly, without going
// through the store.
class SettingsStoreTest : public EngineTest {
protected:
    std::string IntegrityCheck() const
    {
        sqlite3* database = nullptr;
        // Read-only, so the check cannot create a missing file and then report it as healthy.
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        // Remains the result if the query yields no row, for example because the file could not be
        // opened.
        std::string result = "no answer";
        sqlite3_exec(
            database, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                // Any other value would make sqlite3_exec stop early.
                return 0;
            },
            &result, nullptr);
        sqlite3_close(database);
        return result;
    }

    // Each of these three initialisers reads the one before it, so their order of declaration must
    // stay.
    ScratchFolder scratch{"settings"};
    fs::path folder = scratch.path();
    fs::path file = folder / "settings.db";
};

TEST_F(SettingsStoreTest, ReadsOfAbsentOrOtherTypedKeysYieldTheDefault)
{
    auto store = SettingsStore::InMemory();
    store->SetInt("coins", 5);
    store->SetFloat("ratio", 0.25f);
    store->SetString("name", "Ana");
    EXPECT_EQ(store->GetInt("coins"), 5);
    // A key of another type counts as absent: the integer 5 is not converted, the default comes
    // back.
    EXPECT_EQ(store->GetFloat("coins", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("ratio", 9), 9);
    EXPECT_EQ(store->GetString("missing", "none"), "none");
    EXPECT_TRUE(store->HasKey("name"));
    store->DeleteKey("name");
    EXPECT_FALSE(store->HasKey("name"));
}

TEST_F(SettingsStoreTest, EverythingWrittenComesBackAfterARestart)
{
    {
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("coins", -7);
        store->SetFloat("NumberOfFollowers", 0.1f);
        // Mixes quotes, backslashes and a two-byte UTF-8 character, which must all return byte for
        // byte.
        store->SetString("item", "{\"name\":\"a \\\"b\\\"\\n\xc3\xa9\"}");
        store->SetInt("gone", 1);
        EXPECT_TRUE(store->Save());
        // Deleted after the last Save, so only the closing of the store can carry this into the
        // file.
        store->DeleteKey("gone");
    }
    auto reopened = SettingsStore::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("coins"), -7);
    // Compared exactly on purpose: the float must not lose precision on its way through the file.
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
    // A second store on the same file sees only what was committed, not what the engine's store
    // holds in memory.
    auto other = SettingsStore::OpenFile(file);
    EXPECT_EQ(other->GetInt("UpgradeIndex"), 3);
}

TEST_F(SettingsStoreTest, DeleteAllClearsTheFileToo)
{
    {
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("a", 1);
        store->Save();
        store->DeleteAll();
        // Written after DeleteAll in the same batch, so the order of changes must be kept or this
        // key would be wiped too.
        store->SetInt("b", 2);
    }
    auto reopened = SettingsStore::OpenFile(file);
    EXPECT_FALSE(reopened->HasKey("a"));
    EXPECT_EQ(reopened->GetInt("b"), 2);
}

TEST_F(SettingsStoreTest, AGarbageFileIsMovedAsideAndAFreshStoreBegins)
{
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens.
    std::ofstream(file) << "this is not a database, it is a shopping list\n";
    auto store = SettingsStore::OpenFile(file);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "was damaged"), 1u);
    store->SetInt("coins", 2);
    EXPECT_TRUE(store->Save());
    int asideFiles = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++asideFiles;
    EXPECT_EQ(asideFiles, 1);
    // The check reads the original path, where the new database now stands.
    EXPECT_EQ(IntegrityCheck(), "ok");
}

TEST_F(SettingsStoreTest, AnUnwritablePlaceKeepsChangesInMemoryAndLogsOnce)
{
    // A plain file where the store's folder should be: no one, not even the superuser,
    // can create the store there.
    fs::create_directories(folder);
    std::ofstream(folder / "blocker") << "x";
    file = folder / "blocker" / "settings.db";
    // The open fails, yet the store returned still works from memory.
    auto store = SettingsStore::OpenFile(file);
    store->SetInt("coins", 4);
    EXPECT_FALSE(store->Save());
    store->SetInt("coins", 5);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_EQ(log.CountOf(LogLevel::Error), 2u) << "one for the open, one for the first failed write";
    fs::remove(folder / "blocker");
    // Changes that failed to be written stay pending, so this Save retries them now that the path
    // can be created.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(SettingsStore::OpenFile(file)->GetInt("coins"), 5);
}

TEST_F(SettingsStoreTest, AProcessKilledMidWritingLeavesAHealthyStoreWithItsLastCommit)
{
    fs::create_directories(folder);
    // The file is kept between rounds, so each child also has to start from what a killed one left
    // behind.
    for (int round = 0; round < 5; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            // Opened after the fork, because an SQLite connection must not be carried over into a
            // child process.
            auto store = SettingsStore::OpenFile(file);
            for (int counter = store->GetInt("counter") + 1;; ++counter) {
                store->SetInt("counter", counter);
                // Goes into the same commit as the counter and depends on it: counter 742 belongs
                // to 242 characters. A half-applied commit would break the match.
                store->SetString("text", std::string(static_cast<std::size_t>(counter % 500), 'x'));
                store->Save();
                int committed = counter;
                // Sent only after Save, so the parent never hears of a counter before its commit
                // was attempted. _exit leaves without running the test framework's cleanup in the
                // child.
                if (::write(pipeEnds[1], &committed, sizeof committed) < 0) ::_exit(1);
            }
        }
        ::close(pipeEnds[1]);
        int last = 0;
        // Waits for 50, 87, 124, 161 and 198 reports in turn, so the kill lands at a different
        // point in each round.
        for (int received = 0; received < 50 + round * 37;)
            if (::read(pipeEnds[0], &last, sizeof last) == sizeof last) ++received;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(pipeEnds[0]);

        EXPECT_EQ(IntegrityCheck(), "ok");
        auto store = SettingsStore::OpenFile(file);
        // The child may have committed more after the last report read, so the counter can be
        // ahead of it but not behind.
        EXPECT_GE(store->GetInt("counter"), last) << "a reported commit was lost";
        EXPECT_EQ(store->GetString("text").size(), static_cast<std::size_t>(store->GetInt("counter") % 500));
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
