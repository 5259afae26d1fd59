// The game as a process: cold start of the headless game to the first frame of the game
// scene (a run through the boot scene's splash and the load, from the spawn to the exit,
// so start-up and shutdown both count), and the peak
// resident memory of the headless game and of the window game. Beside each, the same figure
// for the executable printing its usage: what loading the program and its libraries costs
// before any game code runs.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

extern char** environ;

namespace {

struct RunResult {
    bool exitedCleanly = false;
    double seconds = 0.0;
    double peakResidentMegabytes = 0.0;
};

// Runs the game with its output dropped; extra "NAME=value" entries join the environment.
RunResult RunGame(std::vector<std::string> arguments, const std::vector<std::string>& extraEnvironment = {})
{
    arguments.insert(arguments.begin(), GLOWPOST_EXECUTABLE);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment(extraEnvironment);
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    RunResult result;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child) {
            result.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            result.peakResidentMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
        }
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

void ColdStartToTheGame(benchmark::State& state)
{
    Zorvikon::Testing::ScratchFolder folder("cold-start");
    // Half a second of frames of the boot's splash, two of the load: frame 33 is the game's.
    const std::vector<std::string> arguments = {"--headless", "--frames", "33", "--data-dir", folder.path().string()};
    RunGame(arguments);  // a player's second start: the data folder and its store exist
    double peak = 0.0, gameSeconds = 0.0, usageSeconds = 0.0;
    for (auto _ : state) {
        RunResult run = RunGame(arguments);
        if (!run.exitedCleanly) state.SkipWithError("the headless game failed");
        state.SetIterationTime(run.seconds);
        gameSeconds += run.seconds;
        peak = std::max(peak, run.peakResidentMegabytes);
        usageSeconds += RunGame({"--help"}).seconds;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["peak_rss_mb"] = peak;
    state.counters["usage_only_ms"] = usageSeconds * 1e3 / runs;
    state.counters["game_share_ms"] = (gameSeconds - usageSeconds) * 1e3 / runs;
}

void PeakMemory(benchmark::State& state, bool window)
{
    Zorvikon::Testing::ScratchFolder folder("memory");
    std::vector<std::string> arguments = {"--frames", window ? "120" : "600", "--data-dir", folder.path().string()};
    if (!window) arguments.insert(arguments.end(), {"--headless", "--tap-every", "2"});
    // Without a display the window opens on SDL's off-screen driver.
    std::vector<std::string> environment;
    if (window && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    double peak = 0.0;
    for (auto _ : state) {
        RunResult run = RunGame(arguments, environment);
        if (!run.exitedCleanly) state.SkipWithError("the game failed");
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakResidentMegabytes);
    }
    state.counters["peak_rss_mb"] = peak;
    state.counters["usage_only_rss_mb"] = RunGame({"--help"}).peakResidentMegabytes;
}

}  // namespace

BENCHMARK(ColdStartToTheGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(PeakMemory, Headless, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PeakMemory, Window, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
