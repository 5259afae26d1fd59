// Stores that can be read but not written: a read-only file system, a log that is a
// folder, a file of another program. Saved progress is loaded all the same, changes wait
// in memory, and they are written once the store can take them.
#include <sqlite3.h>

#include <filesystem>

#include "engine/sqlite_settings_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/small_filesystem.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

// Puts a store where its file can be read but not written, checks that saved progress still loads,
// then clears the obstacle and waits for the pending change to be written. SaveProgress first
// makes a healthy file and closes it, the test then spoils the surroundings, and the engine is
// restarted on a store opened there. The engine's frames drive the tries, and FramesUntilSaved
// counts them until nothing is pending. The last test differs: the file belongs to another
// program, so it is moved away and a fresh store takes its place.
class SettingsUnwritable : public EngineTest {
protected:
    static std::unique_ptr<SettingsStore> Open(const fs::path& file)
    {
        SqliteStoreOptions options;
        options.upkeep = BackgroundJobs::Inline();
        return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(file, std::move(options)));
    }

    // The store is local, so the file is closed again when this returns. The tests rely on that
    // before they change the disk or put a folder beside the file.
    static void SaveProgress(const fs::path& file, int likes)
    {
        auto store = Open(file);
        store->SetInt("GLP_Likes", likes);
        store->SetInt("ProgressLvl", 4);
        ASSERT_TRUE(store->Save());
    }

    // Frames until the store wrote everything, at most `most`.
    int FramesUntilSaved(int most)
    {
        // Counted from 1, so that success is always above zero and cannot be confused with the -1
        // returned when the frames run out.
        for (int frame = 1; frame <= most; ++frame) {
            Frames(1);
            if (engine().settings().PendingChangeCount() == 0) return frame;
        }
        return -1;
    }
};

TEST_F(SettingsUnwritable, AReadOnlyDiskLoadsTheProgressAndWritesItOnceTheDiskIsBack)
{
    SmallFilesystem disk("read-only", 1 << 20);
    ZORVIKON_REQUIRE_MOUNTED(disk);
    const fs::path file = disk / "settings.db";
    SaveProgress(file, 321);
    ASSERT_TRUE(disk.MakeReadOnly());

    Restart(Open(file));
    EXPECT_EQ(engine().settings().GetInt("GLP_Likes"), 321) << "the saved progress is loaded";
    EXPECT_EQ(engine().settings().GetInt("ProgressLvl"), 4);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "The saved progress was read from it"), 1u);
    engine().settings().SetInt("GLP_Likes", 322);
    // Enough frames for several failed tries, after which the change must still be readable and
    // the status must name the cause.
    Frames(100);
    EXPECT_EQ(engine().settings().Status().problem, SaveProblem::NotWritable);
    EXPECT_EQ(engine().settings().GetInt("GLP_Likes"), 322);

    ASSERT_TRUE(disk.MakeWritable());
    // Tries are spaced further apart the longer they fail, so the next one may be far off when the
    // disk returns. 600 frames allow for a long wait.
    EXPECT_GT(FramesUntilSaved(600), 0);
    Restart();
    EXPECT_EQ(Open(file)->GetInt("GLP_Likes"), 322);
}

TEST_F(SettingsUnwritable, ALogThatIsAFolderStillLetsTheProgressBeRead)
{
    ScratchFolder folder("wal-folder");
    const fs::path file = folder / "settings.db";
    SaveProgress(file, 55);
    // This is the name SQLite gives the write-ahead log of settings.db. A folder in its place
    // cannot be opened as a file.
    fs::create_directory(folder / "settings.db-wal");

    Restart(Open(file));
    EXPECT_EQ(engine().settings().GetInt("GLP_Likes"), 55);
    engine().settings().SetInt("GLP_Likes", 56);
    Frames(10);
    // Ten frames have passed and the change is still waiting, neither written nor dropped.
    EXPECT_EQ(engine().settings().PendingChangeCount(), 1u);
    EXPECT_TRUE(fs::is_directory(folder / "settings.db-wal")) << "nothing of the player's is removed";

    fs::remove(folder / "settings.db-wal");
    EXPECT_GT(FramesUntilSaved(600), 0);
    Restart();
    // Read through a newly opened store, so 56 must come from the file.
    EXPECT_EQ(Open(file)->GetInt("GLP_Likes"), 56);
}

TEST_F(SettingsUnwritable, AFileOfAnotherProgramIsSetAsideNotWrittenInto)
{
    ScratchFolder folder("foreign");
    const fs::path file = folder / "settings.db";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // The foreign file has a table called settings too, but with other columns, so the name of the
    // table alone must not be taken as proof that the file is ours.
    ASSERT_EQ(sqlite3_exec(database, "CREATE TABLE recipes (name, minutes); INSERT INTO recipes VALUES ('soup', 30);"
                                     "CREATE TABLE settings (name, setting); INSERT INTO settings VALUES ('a', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    auto store = Open(file);
    // The row ('a', 1) must not turn up as an entry.
    EXPECT_EQ(store->EntryCount(), 0u);
    store->SetInt("GLP_Likes", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "was not laid out as this program makes it"), 1u);
    fs::path aside;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0) aside = entry.path();
    // Stops here if nothing was set aside: SQLite would take an empty path as a request for a new
    // temporary database, and the query below would then run against that.
    ASSERT_FALSE(aside.empty());
    ASSERT_EQ(sqlite3_open(aside.c_str(), &database), SQLITE_OK);
    // Starts at a value no count can have, so a query that fails is not read as an empty table.
    int recipes = -1;
    sqlite3_exec(
        database, "SELECT count(*) FROM recipes",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        },
        &recipes, nullptr);
    sqlite3_close(database);
    EXPECT_EQ(recipes, 1) << "the other program's file is set aside whole";
}

}  // namespace
}  // namespace Zorvikon::Testing
