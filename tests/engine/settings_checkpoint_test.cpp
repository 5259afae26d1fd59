// When the SQLite store copies its log into the main file: never in a frame's commit but
// on the backend's own thread, once the log holds a few dozen pages, when the app goes to
// the background, and when the store closes; so the log stays short. Without a thread the
// same work runs in the writing thread.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine.h"
#include "engine/sqlite_settings_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/queued_jobs.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kCheckpointPages = 16;
// A log frame is a page and its 24-byte header; the log is cut back to this at most.
constexpr std::uintmax_t kLogFrameBytes = 4096 + 24;
constexpr std::uintmax_t kLogSizeLimit = 2 * kCheckpointPages * 4096;

class SettingsCheckpoint : public EngineTest {
protected:
    std::unique_ptr<SettingsStore> OpenWith(std::unique_ptr<BackgroundJobs> upkeep)
    {
        SqliteStoreOptions options;
        options.logPagesBeforeCheckpoint = kCheckpointPages;
        options.upkeep = std::move(upkeep);
        return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(file, std::move(options)));
    }

    // What the main file holds on its own, without the log beside it.
    int MainFileAloneReads(const std::string& key)
    {
        fs::path copy = folder / ("alone-" + std::to_string(copies++) + ".db");
        fs::copy_file(file, copy);
        return SettingsStore::OpenFile(copy)->GetInt(key, -1);
    }

    std::uintmax_t LogBytes() const
    {
        std::error_code missing;
        const std::uintmax_t size = fs::file_size(fs::path(file.string() + "-wal"), missing);
        return missing ? 0 : size;
    }

    // The log's header: it changes whenever the log starts over.
    std::string LogHeader() const
    {
        std::ifstream in(file.string() + "-wal", std::ios::binary);
        std::string header(32, '\0');
        in.read(header.data(), 32);
        return in ? header : std::string();
    }

    static void CommitALevelUp(SettingsStore& store, int level)
    {
        store.SetInt("GLP_Likes", level * 10);
        store.SetInt("GLP_Likes_Progress", 0);
        store.SetInt("ProgressLvl", level);
        store.SetFloat("NumberOfFollowers", static_cast<float>(level) * 50.0f);
        store.SetFloat("coins", static_cast<float>(level));
        ASSERT_TRUE(store.Save());
    }

    ScratchFolder scratch{"checkpoint"};
    fs::path folder = scratch.path();
    fs::path file = folder / "settings.db";
    int copies = 0;
    std::shared_ptr<JobQueue> queue = std::make_shared<JobQueue>();
};

TEST_F(SettingsCheckpoint, AFramesCommitStaysInTheLogUntilTheAppGoesToTheBackground)
{
    Restart(OpenWith(std::make_unique<QueuedJobs>(queue)));
    engine().settings().SetInt("GLP_Likes", 7);
    Frames(1);
    EXPECT_EQ(MainFileAloneReads("GLP_Likes"), -1);
    EXPECT_TRUE(queue->jobs.empty());

    engine().NotifyAppPause(true);
    EXPECT_EQ(MainFileAloneReads("GLP_Likes"), -1) << "the checkpoint is the backend's thread's work";
    queue->RunAll();
    EXPECT_EQ(MainFileAloneReads("GLP_Likes"), 7);
}

TEST_F(SettingsCheckpoint, ALongerLogIsCheckpointedOffTheCommitOnce)
{
    auto store = OpenWith(std::make_unique<QueuedJobs>(queue));
    store->SetInt("first", 1);
    ASSERT_TRUE(store->Save());
    for (int level = 1; level <= 3 * kCheckpointPages; ++level) CommitALevelUp(*store, level);
    EXPECT_EQ(MainFileAloneReads("first"), -1) << "no commit copied the log itself";
    EXPECT_EQ(queue->jobs.size(), 1u) << "one checkpoint asked for, however many commits passed the mark";
    queue->RunAll();
    EXPECT_EQ(MainFileAloneReads("first"), 1);
}

TEST_F(SettingsCheckpoint, NoCommitStartsTheLogOverSoNoneWaitsForItsHeader)
{
    auto store = OpenWith(std::make_unique<QueuedJobs>(queue));
    const std::string opened = LogHeader();
    ASSERT_FALSE(opened.empty()) << "the opening started the log";
    int level = 0;
    while (queue->jobs.empty()) CommitALevelUp(*store, ++level);
    EXPECT_EQ(LogHeader(), opened) << "the commits wrote into the log the opening started";

    queue->RunAll();
    const std::string restarted = LogHeader();
    EXPECT_NE(restarted, opened) << "the background checkpoint started the log over";
    CommitALevelUp(*store, ++level);
    EXPECT_EQ(LogHeader(), restarted);
}

TEST_F(SettingsCheckpoint, AFramesCommitThatMeetsAnotherWriteGivesWayToTheNextFrame)
{
    Restart(OpenWith(std::make_unique<QueuedJobs>(queue)));
    SettingsStore& settings = engine().settings();
    settings.SetInt("GLP_Likes", 1);
    Frames(1);

    // Another connection in the middle of a write, as the background work is when it
    // starts the log over.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    settings.SetInt("GLP_Likes", 2);
    Frames(10);
    EXPECT_EQ(settings.PendingChangeCount(), 1u) << "the frames did not wait";
    EXPECT_TRUE(settings.Status().saved) << "and nothing failed";
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    Frames(1);
    EXPECT_EQ(settings.PendingChangeCount(), 0u) << "the next frame wrote it";

    // Held for seconds, it is no upkeep of ours: the save reports it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    settings.SetInt("GLP_Likes", 3);
    Frames(400);
    EXPECT_FALSE(settings.Status().saved);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "another program holds the store"), 1u);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(engine().settings().SaveAndCheckpoint());
}

TEST_F(SettingsCheckpoint, TheLogStaysShortAndABurstDoesNotKeepItsSpace)
{
    auto store = OpenWith(BackgroundJobs::Inline());
    std::uintmax_t longest = 0;
    for (int level = 1; level <= 200; ++level) {
        CommitALevelUp(*store, level);
        longest = std::max(longest, LogBytes());
    }
    EXPECT_LE(longest, (kCheckpointPages + 4) * kLogFrameBytes) << "checkpointed every few dozen pages";

    // Each commit rewrites a text of several pages, so the log runs far past its mark...
    for (int commit = 0; commit < 20; ++commit) {
        store->SetString("bulky", std::string(60000, static_cast<char>('a' + commit % 26)));
        ASSERT_TRUE(store->Save());
    }
    store->DeleteKey("bulky");
    ASSERT_TRUE(store->Save());
    // ...and is cut back once it starts over.
    for (int level = 1; level <= 2 * kCheckpointPages; ++level) CommitALevelUp(*store, level);
    EXPECT_LE(LogBytes(), kLogSizeLimit);
}

TEST_F(SettingsCheckpoint, CommitsFasterThanTheBackgroundWorkCatchUpAtAHardLimit)
{
    // The background work never runs on its own here: commits outrun it, as in a run
    // without frame pacing.
    auto store = OpenWith(std::make_unique<QueuedJobs>(queue));
    std::uintmax_t longest = 0;
    for (int level = 1; level <= 3000; ++level) {
        CommitALevelUp(*store, level);
        longest = std::max(longest, LogBytes());
    }
    EXPECT_GT(longest, 32 * kCheckpointPages * kLogFrameBytes) << "the log did outgrow the mark";
    EXPECT_LE(longest, (64 * kCheckpointPages + 4) * kLogFrameBytes);
}

TEST_F(SettingsCheckpoint, OnItsOwnThreadTheBackendKeepsTheLogShortToo)
{
    auto backend = std::make_unique<SqliteSettingsBackend>(file, SqliteStoreOptions{});
    SqliteSettingsBackend& raw = *backend;
    SettingsStore store(std::move(backend));
    store.SetInt("first", 1);
    ASSERT_TRUE(store.Save());
    for (int level = 1; level <= 200; ++level) {
        CommitALevelUp(store, level);
        raw.WaitForUpkeep();
        EXPECT_LE(LogBytes(), (kCheckpointPages + 4) * kLogFrameBytes) << level;
    }
    EXPECT_EQ(MainFileAloneReads("first"), 1);
}

TEST_F(SettingsCheckpoint, ClosingTheStoreLeavesEverythingInTheMainFile)
{
    for (bool onThread : {true, false}) {
        {
            auto store = OpenWith(onThread ? BackgroundJobs::Start() : BackgroundJobs::Inline());
            store->SetInt("ProgressLvl", onThread ? 3 : 4);
            store->Save();
        }
        EXPECT_FALSE(fs::exists(folder / "settings.db-wal")) << onThread;
        EXPECT_EQ(MainFileAloneReads("ProgressLvl"), onThread ? 3 : 4);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
