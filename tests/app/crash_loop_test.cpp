// The headless game tapping, killed outright at fifty moments and started again each time:
// every start succeeds, the store stays sound, and nothing it had committed is lost.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 50;
// Reads of the store between seeing a fresh commit and the kill: a random number of them
// puts the kill anywhere in the frames and commits that follow.
constexpr int kMostReadsBeforeKill = 40;
// Enough reads for the first selfie of a run (a second of game time) with a wide margin.
constexpr int kMostReadsForACommit = 200000;

// The counters the game saves, with what the game reads while an entry is absent; none of
// them goes down while the game only taps.
struct CounterKey {
    const char* key;
    double absent;
};
constexpr std::array<CounterKey, 4> kCounterKeys = {
    {{"GLP_Likes", 0.0}, {"ProgressLvl", 1.0}, {"coins", 0.0}, {"UpgradeIndex", 0.0}}};
using Counters = std::array<double, kCounterKeys.size()>;

struct StoreReading {
    bool opened = false;
    std::string integrity;
    Counters counters{};
};

StoreReading ReadStore(const fs::path& file, bool checkIntegrity)
{
    StoreReading reading;
    for (std::size_t i = 0; i < kCounterKeys.size(); ++i) reading.counters[i] = kCounterKeys[i].absent;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return reading;
    }
    sqlite3_busy_timeout(database, 2000);
    reading.opened = true;
    if (checkIntegrity) {
        sqlite3_exec(
            database, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "null";
                return 0;
            },
            &reading.integrity, nullptr);
    }
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?1", -1, &select, nullptr);
    for (std::size_t i = 0; i < kCounterKeys.size(); ++i) {
        sqlite3_bind_text(select, 1, kCounterKeys[i].key, -1, SQLITE_STATIC);
        reading.counters[i] =
            sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_double(select, 0) : kCounterKeys[i].absent;
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
    sqlite3_close(database);
    return reading;
}

pid_t StartTappingGame(const fs::path& dataDir)
{
    std::vector<std::string> arguments = {GLOWPOST_EXECUTABLE, "--headless", "--tap-every", "1",
                                          "--frames",          "100000",     "--data-dir",  dataDir.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

class CrashLoop : public ::testing::Test {
protected:
    ScratchFolder scratch{"glowpost-crash-loop"};
    fs::path dataDir = scratch.path();
};

TEST_F(CrashLoop, KilledAtFiftyMomentsTheGameKeepsEveryCommittedCounter)
{
    const fs::path store = dataDir / "settings.db";
    std::mt19937 random(20251223);
    std::uniform_int_distribution<int> readsBeforeKill(0, kMostReadsBeforeKill);
    Counters lastSeen = ReadStore(store, false).counters;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t game = StartTappingGame(dataDir);
        ASSERT_GT(game, 0);

        // Wait for the run to commit progress of its own, then let a random stretch pass.
        int reads = 0;
        StoreReading seen;
        bool exitedEarly = false;
        for (; reads < kMostReadsForACommit; ++reads) {
            seen = ReadStore(store, false);
            if (seen.opened && seen.counters[0] > lastSeen[0]) break;
            if (::waitpid(game, nullptr, WNOHANG) == game) {
                exitedEarly = true;
                break;
            }
        }
        ASSERT_FALSE(exitedEarly) << "the game ended before it was killed";
        ASSERT_LT(reads, kMostReadsForACommit) << "the game committed nothing";
        for (int extra = readsBeforeKill(random); extra > 0; --extra) seen = ReadStore(store, false);

        ::kill(game, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed";

        StoreReading after = ReadStore(store, true);
        ASSERT_TRUE(after.opened);
        EXPECT_EQ(after.integrity, "ok");
        for (std::size_t i = 0; i < kCounterKeys.size(); ++i) {
            // What was committed before the kill is there after it.
            EXPECT_GE(after.counters[i], seen.counters[i]) << kCounterKeys[i].key;
            EXPECT_GE(after.counters[i], lastSeen[i]) << kCounterKeys[i].key;
        }
        lastSeen = after.counters;
    }

    // Past the boot scene, into the game scene that reads the counters.
    ChildResult reopened = RunChild(GLOWPOST_EXECUTABLE, {"--headless", "--frames", "60", "--data-dir", dataDir.string()});
    ASSERT_EQ(reopened.exitCode, 0) << reopened.err;
    const std::string out = reopened.out.substr(0, reopened.out.find_last_not_of('\n') + 1);
    const std::string lastLine = out.substr(out.find_last_of('\n') + 1);
    nlohmann::json summary = nlohmann::json::parse(lastLine, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << reopened.out;
    EXPECT_EQ(summary["likes"].get<double>(), lastSeen[0]);
    EXPECT_EQ(summary["level"].get<double>(), lastSeen[1]);
    EXPECT_EQ(summary["coins"].get<double>(), lastSeen[2]);
    EXPECT_EQ(summary["upgradeIndex"].get<double>(), lastSeen[3]);
}

}  // namespace
}  // namespace Zorvikon::Testing
