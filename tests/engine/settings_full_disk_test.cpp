// The store on a disk with little room, as players have it: the log stays short enough to
// fit, a write that finds the disk full frees the log's space and tries again, and when
// nothing is left the changes wait in memory until space is freed.
#include <filesystem>

#include "engine/sqlite_settings_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/queued_jobs.h"
#include "tests/support/small_filesystem.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

class SettingsFullDisk : public EngineTest {
protected:
    std::unique_ptr<SettingsStore> Open(std::unique_ptr<BackgroundJobs> upkeep)
    {
        SqliteStoreOptions options;
        options.upkeep = std::move(upkeep);
        return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(file, std::move(options)));
    }

    static void SetALevelUp(SettingsStore& store, int level)
    {
        store.SetInt("GLP_Likes", level * 10);
        store.SetInt("ProgressLvl", level);
        store.SetFloat("NumberOfFollowers", static_cast<float>(level) * 50.0f);
        store.SetFloat("coins", static_cast<float>(level));
        store.SetString("look_" + std::to_string(level % 8) + "_upgrades", std::string(150, 'a'));
    }

    SmallFilesystem disk{"full-disk", 200 * 1024};
    fs::path file = disk / "settings.db";
};

TEST_F(SettingsFullDisk, OnATinyDiskEveryCommitFits)
{
    ZORVIKON_REQUIRE_MOUNTED(disk);
    auto store = Open(BackgroundJobs::Inline());
    for (int level = 1; level <= 3000; ++level) {
        SetALevelUp(*store, level);
        ASSERT_TRUE(store->Save()) << "commit " << level << " with " << disk.FreeBytes() << " bytes free";
    }
    store.reset();
    EXPECT_EQ(SettingsStore::OpenFile(file)->GetInt("ProgressLvl"), 3000);
}

TEST_F(SettingsFullDisk, AWriteThatFindsTheDiskFullFreesTheLogsSpaceAndTriesAgain)
{
    ZORVIKON_REQUIRE_MOUNTED(disk);
    // A store that has all its entries, as after a first session: from now on the log
    // grows, the file does not.
    {
        auto store = Open(BackgroundJobs::Inline());
        for (int level = 1; level <= 8; ++level) SetALevelUp(*store, level);
    }
    // No checkpoint ever runs on its own here, so the log keeps its space.
    auto queue = std::make_shared<JobQueue>();
    auto store = Open(std::make_unique<QueuedJobs>(queue));
    for (int level = 9; level <= 30; ++level) {
        SetALevelUp(*store, level);
        ASSERT_TRUE(store->Save());
    }
    disk.Fill();
    for (int level = 31; level <= 300; ++level) {
        SetALevelUp(*store, level);
        ASSERT_TRUE(store->Save()) << "commit " << level;
    }
    queue->jobs.clear();
}

TEST_F(SettingsFullDisk, ACommitOnAFullDiskReusesTheLogsSpace)
{
    ZORVIKON_REQUIRE_MOUNTED(disk);
    auto store = Open(BackgroundJobs::Inline());
    SetALevelUp(*store, 1);
    ASSERT_TRUE(store->Save());
    disk.Fill();
    for (int level = 2; level <= 500; ++level) {
        SetALevelUp(*store, level);
        ASSERT_TRUE(store->Save()) << "commit " << level;
    }
}

TEST_F(SettingsFullDisk, WithNoRoomLeftTheChangesWaitInMemoryUntilSpaceIsFreed)
{
    ZORVIKON_REQUIRE_MOUNTED(disk);
    {
        auto store = Open(BackgroundJobs::Inline());
        SetALevelUp(*store, 7);
    }
    // The disk filled while the game was closed: not even the log can be made now.
    disk.Fill();
    Restart(Open(BackgroundJobs::Inline()));
    SettingsStore& settings = engine().settings();
    EXPECT_EQ(settings.GetInt("ProgressLvl"), 7) << "the saved progress is read all the same";
    SetALevelUp(settings, 8);
    Frames(60);
    EXPECT_EQ(settings.Status().problem, SaveProblem::DiskFull);
    EXPECT_FALSE(settings.Status().saved);
    EXPECT_EQ(settings.GetInt("ProgressLvl"), 8) << "nothing is lost while the process lives";

    disk.Unfill();
    for (int frame = 0; frame < 600 && settings.PendingChangeCount() > 0; ++frame) Frames(1);
    EXPECT_TRUE(settings.Status().saved);
    Restart();
    EXPECT_EQ(SettingsStore::OpenFile(file)->GetInt("ProgressLvl"), 8);
}

}  // namespace
}  // namespace Zorvikon::Testing
