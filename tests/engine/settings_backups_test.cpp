// Backups of the store: one a day at most, the last three kept, each a whole copy that
// reads back; taken by the backend's background work, never by a frame.
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/settings_backups.h"
#include "engine/sqlite_settings_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/queued_jobs.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

class SettingsBackupsTest : public EngineTest {
protected:
    std::unique_ptr<SettingsStore> Open(std::unique_ptr<BackgroundJobs> upkeep = BackgroundJobs::Inline())
    {
        SqliteStoreOptions options;
        options.backupFolder = backups;
        options.clock = clock;
        options.upkeep = std::move(upkeep);
        return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(file, std::move(options)));
    }

    void PlaySession(int likes)
    {
        auto store = Open();
        store->SetInt("GLP_Likes", likes);
    }

    // The likes each backup holds, newest first.
    std::vector<int> BackedUpLikes() const
    {
        std::vector<int> likes;
        for (const fs::path& copy : SettingsBackups(backups, "settings", 3).List())
            likes.push_back(SettingsStore::OpenFile(copy)->GetInt("GLP_Likes", -1));
        return likes;
    }

    ScratchFolder scratch{"backups"};
    fs::path file = scratch / "settings.db";
    fs::path backups = scratch / "backups";
};

TEST_F(SettingsBackupsTest, AtMostOneADayAndTheLastThreeAreKept)
{
    int likes = 0;
    for (int day = 0; day < 5; ++day) {
        for (int session = 0; session < 3; ++session) {
            PlaySession(likes += 10);
            clock->Advance(3600.0);
        }
        clock->Advance(86400.0 - 3 * 3600.0);
    }
    // Each day's first copy: the progress it opened with, or for the first day (empty at
    // its open) what its first session closed with.
    EXPECT_EQ(BackedUpLikes(), (std::vector<int>{120, 90, 60}));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(backups)) ++files;
    EXPECT_EQ(files, 3u) << "nothing else is left in the folder";
}

TEST_F(SettingsBackupsTest, AnEmptyStoreIsNoCopyWorthKeeping)
{
    PlaySession(10);
    clock->Advance(86400.0);
    Open()->DeleteAll();  // a reset; the day's copy, taken as the store opened, keeps the 10
    for (int day = 0; day < 3; ++day) {
        clock->Advance(86400.0);
        Open();
    }
    EXPECT_EQ(BackedUpLikes(), (std::vector<int>{10, 10})) << "the empty store took no place among the copies";
}

TEST_F(SettingsBackupsTest, TheCopyIsTakenByTheBackgroundWorkNotByTheFrame)
{
    PlaySession(10);
    clock->Advance(86400.0);
    auto queue = std::make_shared<JobQueue>();
    Restart(Open(std::make_unique<QueuedJobs>(queue)));
    engine().settings().SetInt("GLP_Likes", 20);
    Frames(3);
    EXPECT_EQ(BackedUpLikes(), (std::vector<int>{10}));
    queue->RunAll();
    EXPECT_EQ(BackedUpLikes(), (std::vector<int>{20, 10}));
}

TEST_F(SettingsBackupsTest, ACopyAskedForIsTakenWhateverTheDayUnderANameOfItsOwn)
{
    auto store = Open();
    std::vector<fs::path> copies;
    for (int likes : {1, 2, 3, 4}) {
        store->SetInt("GLP_Likes", likes);
        ASSERT_TRUE(store->Save());
        std::string error;
        copies.push_back(store->BackUpNow(error));
        ASSERT_FALSE(copies.back().empty()) << error;
    }
    EXPECT_EQ(BackedUpLikes(), (std::vector<int>{4, 3, 2})) << "all in the same second, and in order";
    EXPECT_FALSE(fs::exists(copies.front())) << "the oldest beyond three went";
}

TEST_F(SettingsBackupsTest, AFailedCopyIsAWarningOfTheStoresOwnThread)
{
    PlaySession(10);
    fs::remove_all(backups);
    std::ofstream(backups) << "a file where the folder should be";
    clock->Advance(86400.0);
    auto queue = std::make_shared<JobQueue>();
    auto store = Open(std::make_unique<QueuedJobs>(queue));
    queue->RunAll();
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u) << "background work writes no log line itself";
    store->SetInt("GLP_Likes", 11);
    store->Save();
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "No backup of the settings store"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
