// When the SQLite store copies its log into the main file: not in an ordinary frame's
// commit, but when the app goes to the background, when the store closes, and once the log
// grew long.

#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

class SettingsCheckpoint : public EngineTest {
protected:
    // What the main file holds on its own, without the log beside it.
    int MainFileAloneReads(const std::string& key)
    {
        fs::path copy = folder / ("alone-" + std::to_string(copies++) + ".db");
        fs::copy_file(file, copy);
        return SettingsStore::OpenFile(copy)->GetInt(key, -1);
    }

    ScratchFolder scratch{"checkpoint"};
    fs::path folder = scratch.path();
    fs::path file = folder / "settings.db";
    int copies = 0;
};

TEST_F(SettingsCheckpoint, AFramesCommitStaysInTheLogUntilTheAppGoesToTheBackground)
{
    Restart(SettingsStore::OpenFile(file));
    engine().settings().SetInt("GLP_Likes", 7);
    Frames(1);
    EXPECT_EQ(MainFileAloneReads("GLP_Likes"), -1);

    engine().NotifyAppPause(true);
    EXPECT_EQ(MainFileAloneReads("GLP_Likes"), 7);
}

TEST_F(SettingsCheckpoint, ClosingTheStoreLeavesEverythingInTheMainFile)
{
    {
        auto store = SettingsStore::OpenFile(file);
        store->SetInt("ProgressLvl", 3);
        store->Save();
    }
    EXPECT_FALSE(fs::exists(folder / "settings.db-wal"));
    EXPECT_EQ(MainFileAloneReads("ProgressLvl"), 3);
}

TEST_F(SettingsCheckpoint, ALongLogIsCopiedDuringAWrite)
{
    auto store = SettingsStore::OpenFile(file);
    store->SetInt("first", 1);
    store->Save();
    // Each commit rewrites every page of a text of several pages, so the log passes its
    // limit of a thousand pages quickly.
    for (int commit = 0; commit < 300; ++commit) {
        store->SetString("bulky", std::string(20000, static_cast<char>('a' + commit % 26)));
        ASSERT_TRUE(store->Save());
    }
    EXPECT_EQ(MainFileAloneReads("first"), 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
