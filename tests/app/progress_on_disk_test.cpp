// The game executable and the player's progress on disk, tried the ways players and
// their machines break it: a second copy on the same folder, nearly full and full disks,
// folders that cannot be written, a run of no frames, and saves carried between folders.
#include <sqlite3.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/small_filesystem.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

// The folder goes in after the caller's own arguments, so arguments.front() in a caller still
// names the option under test. The vector is a copy, which leaves the caller's list as it was.
ChildResult RunGame(const fs::path& dataDir, std::vector<std::string> arguments, ChildOptions options = {})
{
    arguments.insert(arguments.end(), {"--data-dir", dataDir.string()});
    return RunChild(GLOWPOST_EXECUTABLE, arguments, options);
}

// The progress a run without frames reports: what the folder holds.
nlohmann::json SavedProgress(const fs::path& dataDir)
{
    // Reading progress back means starting the game again, so no other copy may hold the folder at
    // that moment: a second copy ends with code 4 and fails the check below.
    ChildResult result = RunGame(dataDir, {"--headless", "--frames", "0"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return LastJsonLine(result.out);
}

// Plays with a tap every 6 frames, so 3600 frames bring about 600 taps. The exit code is checked
// with EXPECT because ASSERT needs a function returning void. On a wrong code the test goes on
// with whatever summary was printed.
nlohmann::json Play(const fs::path& dataDir, int frames, int exitCode = 0)
{
    ChildResult result = RunGame(dataDir, {"--headless", "--frames", std::to_string(frames), "--tap-every", "6"});
    EXPECT_EQ(result.exitCode, exitCode) << result.err;
    return LastJsonLine(result.out);
}

// The likes the store holds, read beside the game that writes it.
int SavedLikes(const fs::path& store)
{
    sqlite3* database = nullptr;
    // Stays -1 when the store cannot be opened, the table or row is not there yet, or the value is
    // null. Callers that poll treat -1 and 0 alike, as nothing saved so far.
    int likes = -1;
    // Read-only, so that looking neither creates the store nor alters what the running game has
    // written.
    if (sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // Waits up to a second for the game's write lock. Without this a read that meets a write
        // fails at once with a busy error.
        sqlite3_busy_timeout(database, 1000);
        sqlite3_exec(
            database, "SELECT value FROM settings WHERE key = 'GLP_Likes'",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : -1;
                // Any other value would make sqlite3_exec abort the query.
                return 0;
            },
            &likes, nullptr);
    }
    // Outside the if because sqlite3_open_v2 usually hands back a handle even when it fails, and
    // that must be closed too. Closing null does nothing.
    sqlite3_close(database);
    return likes;
}

const char* const kSavedKeys[] = {"likes", "level", "followers", "coins", "upgradeIndex"};

// Both summaries must hold all the saved keys, since reading a missing key from a const json
// object is undefined. Other fields of a summary may differ between runs and are not compared.
void ExpectSameProgress(const nlohmann::json& a, const nlohmann::json& b)
{
    for (const char* key : kSavedKeys) EXPECT_EQ(a[key], b[key]) << key;
}

TEST(ProgressOnDisk, ARunOfNoFramesReportsTheProgressItLoaded)
{
    ScratchFolder folder("no-frames");
    // The two ASSERTs that follow make sure the run got past the starting values. Otherwise a game
    // that loaded nothing could still match.
    const nlohmann::json played = Play(folder.path(), 3600);
    ASSERT_GT(played["level"].get<int>(), 1);
    ASSERT_GT(played["followers"].get<double>(), 0.0);
    ExpectSameProgress(SavedProgress(folder.path()), played);
}

TEST(ProgressOnDisk, ASecondCopyOnTheSameFolderIsRefusedAndChangesNothing)
{
    ScratchFolder folder("two-copies");
    // So many frames that the run lasts until the test stops it, yet the count still fits a 32-bit
    // int, whose largest value is 2147483647.
    RunningChild first(GLOWPOST_EXECUTABLE, {"--headless", "--frames", "2000000000", "--tap-every", "2", "--data-dir",
                                             folder.path().string()});
    // The store exists once the first copy holds the folder.
    for (long probe = 0; probe < 50'000'000 && !fs::exists(folder / "settings.db"); ++probe) std::this_thread::yield();
    // The wait above also ends when its probes run out, so a first copy that never started fails
    // here instead of hanging the test.
    ASSERT_TRUE(fs::exists(folder / "settings.db"));

    ChildOptions dummyWindow;
    // SDL's dummy drivers let the run with a window start on a machine that has no display or
    // sound.
    dummyWindow.environment = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    // A plain run, a reset, a run with a window and an export must each be turned away while the
    // first copy holds the folder.
    for (const auto& [arguments, options] :
         {std::pair<std::vector<std::string>, ChildOptions>{{"--headless", "--frames", "10"}, {}},
          {{"--headless", "--reset", "--yes"}, {}},
          {{"--frames", "10"}, dummyWindow},
          {{"--export-save", (folder / "out.json").string()}, {}}}) {
        ChildResult second = RunGame(folder.path(), arguments, options);
        EXPECT_EQ(second.exitCode, 4) << arguments.front() << ": " << second.err;
        EXPECT_NE(second.err.find("the game is already running with the data folder " + folder.path().string()),
                  std::string::npos)
            << second.err;
    }

    // Some progress of the first copy's own, so there is something a reset would undo.
    for (long probe = 0; probe < 5'000'000 && SavedLikes(folder / "settings.db") <= 0; ++probe) std::this_thread::yield();
    // The first copy has to end before SavedProgress runs, or that run would be refused as well.
    // Ending on SIGTERM counts as a normal end: code 0 and a summary on the output.
    ChildResult ended = first.Stop(SIGTERM);
    ASSERT_EQ(ended.exitCode, 0) << ended.err;
    const nlohmann::json played = LastJsonLine(ended.out);
    ASSERT_GT(played["likes"].get<int>(), 0);
    ExpectSameProgress(SavedProgress(folder.path()), played);
}

TEST(ProgressOnDisk, ANearlyFullDiskKeepsEverySession)
{
    SmallFilesystem disk("small-disk", 200 * 1024);
    ZORVIKON_REQUIRE_MOUNTED(disk);
    const nlohmann::json first = Play(disk.path(), 3600);
    const nlohmann::json second = Play(disk.path(), 3600);
    // More likes than the first session shows that the second continued from the saved progress
    // instead of starting over.
    EXPECT_GT(second["likes"].get<int>(), first["likes"].get<int>());
    ExpectSameProgress(SavedProgress(disk.path()), second);
}

TEST(ProgressOnDisk, AFullDiskEndsTheRunSayingTheProgressWasNotSaved)
{
    SmallFilesystem disk("full-disk", 300 * 1024);
    ZORVIKON_REQUIRE_MOUNTED(disk);
    // Saved while there is still room, so there is something to lose once the disk is filled.
    const nlohmann::json kept = Play(disk.path(), 1200);
    disk.Fill();
    ChildResult full = RunGame(disk.path(), {"--headless", "--frames", "3600", "--tap-every", "6"});
    EXPECT_EQ(full.exitCode, 3) << full.err;
    EXPECT_NE(full.err.find("could not be saved"), std::string::npos) << full.err;
    EXPECT_NE(full.err.find("free some disk space"), std::string::npos) << full.err;
    const nlohmann::json played = LastJsonLine(full.out);
    EXPECT_GT(played["likes"].get<int>(), kept["likes"].get<int>()) << "the run went on in memory";

    disk.Unfill();
    // Space is freed first because SavedProgress expects a clean exit. The check is "at least", so
    // likes that still reached the disk during the full run are allowed.
    EXPECT_GE(SavedProgress(disk.path())["likes"].get<int>(), kept["likes"].get<int>()) << "what was saved is kept";
}

TEST(ProgressOnDisk, AFolderThatCannotBeWrittenEndsTheRunSayingSo)
{
    ScratchFolder folder("blocked");
    // A regular file in the folder's place stops even root, whom permission bits would not. The
    // temporary stream closes at the end of the statement, so the file is complete before the game
    // starts.
    std::ofstream(folder / "data") << "a file where the data folder should be";
    ChildResult blocked = RunGame(folder / "data", {"--headless", "--frames", "60"});
    EXPECT_EQ(blocked.exitCode, 3);
    EXPECT_NE(blocked.err.find("could not be saved"), std::string::npos) << blocked.err;
    EXPECT_NE(blocked.err.find("make the data folder writable"), std::string::npos) << blocked.err;
}

TEST(ProgressOnDisk, AReadOnlyDiskStillLoadsTheProgress)
{
    SmallFilesystem disk("read-only", 1024 * 1024);
    ZORVIKON_REQUIRE_MOUNTED(disk);
    const nlohmann::json kept = Play(disk.path(), 2400);
    ASSERT_TRUE(disk.MakeReadOnly());
    // Loaded: the run goes on from the saved likes (a run from nothing ends far below).
    ChildResult readOnly = RunGame(disk.path(), {"--headless", "--frames", "600", "--tap-every", "6"});
    EXPECT_EQ(readOnly.exitCode, 3);
    EXPECT_GT(LastJsonLine(readOnly.out)["likes"].get<int>(), kept["likes"].get<int>());
    // The 600 frames left nothing on the disk. This also expects code 0 from a run of no frames on
    // a read-only disk, where the run with frames ended with 3.
    ExpectSameProgress(SavedProgress(disk.path()), kept);
}

// Two data folders and a third for the files passed between them, so that neither exports nor
// broken saves land inside a data folder. Each test gets fresh ones.
class MovingASave : public ::testing::Test {
protected:
    ScratchFolder from{"save-from"};
    ScratchFolder to{"save-to"};
    ScratchFolder files{"save-files"};
    // Must stay below files: members are initialised in the order they are declared, and this path
    // is built from that folder.
    fs::path save = files / "progress.json";

    // Without a backups folder the error code is set instead of an exception thrown, the loop does
    // not run and the count is 0.
    std::size_t BackupsIn(const fs::path& dataDir) const
    {
        std::size_t count = 0;
        std::error_code missing;
        for (fs::directory_iterator it(dataDir / "backups", missing), end; !missing && it != end; ++it) ++count;
        return count;
    }
};

TEST_F(MovingASave, AnExportedSaveImportsIntoAnotherFolder)
{
    const nlohmann::json played = Play(from.path(), 3600);
    ChildResult exported = RunGame(from.path(), {"--export-save", save.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    ASSERT_TRUE(fs::exists(save));

    const nlohmann::json other = Play(to.path(), 600);
    // If both folders held the same likes, a declined import could not be told from an accepted
    // one.
    ASSERT_NE(other["likes"], played["likes"]);
    ChildOptions declining;
    // The answer to the import's question, fed through standard input. Declining is tried first,
    // while the folder still holds its own progress, and is not an error: the code is 0.
    declining.input = "n\n";
    ChildResult declined = RunGame(to.path(), {"--import-save", save.string()}, declining);
    EXPECT_EQ(declined.exitCode, 0);
    EXPECT_NE(declined.out.find("Nothing was imported."), std::string::npos);
    ExpectSameProgress(SavedProgress(to.path()), other);

    // Counted beforehand because earlier runs on this folder may have left backups. The accepted
    // import must add exactly one.
    const std::size_t backupsBefore = BackupsIn(to.path());
    ChildOptions accepting;
    accepting.input = "y\n";
    ChildResult imported = RunGame(to.path(), {"--import-save", save.string()}, accepting);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("The current progress was backed up to"), std::string::npos) << imported.out;
    EXPECT_EQ(BackupsIn(to.path()), backupsBefore + 1);
    ExpectSameProgress(SavedProgress(to.path()), played);
}

TEST_F(MovingASave, ASaveThatCannotBeImportedChangesNothing)
{
    const nlohmann::json kept = Play(to.path(), 600);
    const fs::path fifo = files / "fifo.json";
    // Opening a FIFO for reading waits for a writer, and none comes here, so an import that simply
    // opened the path would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // 8,388,609 spaces, one byte more than 8 MiB.
    std::ofstream(files / "huge.json") << std::string(8 * 1024 * 1024 + 1, ' ');
    // The first entry is valid and the second has text for a number. An import that applied
    // entries as it read them would leave 5 likes behind, which the comparison at the end would
    // catch. The expected message counts entries from 1.
    std::ofstream(files / "bad.json")
        << R"({"format": "zorvikon-settings", "version": 1, "entries": [{"key": "GLP_Likes", "int": 5}, {"key": "coins", "float": "lots"}]})";
    std::ofstream(files / "list.json") << "[]";
    struct Case {
        fs::path file;
        const char* error;
    };
    for (const Case& c : {Case{files / "missing.json", "there is no such file"}, Case{fifo, "not a regular file"},
                          Case{files / "huge.json", "larger than the limit"},
                          Case{files / "bad.json", "entry 2 (\"coins\")"}, Case{files / "list.json", "not a JSON object"}}) {
        // With --yes there is no question to answer, so a refusal comes from the file itself.
        ChildResult refused = RunGame(to.path(), {"--import-save", c.file.string(), "--yes"});
        EXPECT_EQ(refused.exitCode, 2) << c.file;
        EXPECT_NE(refused.err.find(c.error), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("Nothing was imported."), std::string::npos) << refused.err;
    }
    ExpectSameProgress(SavedProgress(to.path()), kept);
}

}  // namespace
}  // namespace Zorvikon::Testing
