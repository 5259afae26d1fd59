// The game loop's costs: one selfie that completes a level (in memory, and with its SQLite
// commit), the game's frame with nothing happening and while tapping every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/thread_cpu_clock.h"
#include "bench/glowpost_bench_game.h"
#include "tests/support/scratch_folder.h"
#include "bench/timed_settings_backend.h"
#include "engine/log.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui.h"
#include "game/likes.h"
#include "game/player_controller.h"

namespace {

using namespace Zorvikon;
using Bench::GlowpostBenchGame;
// Processor time: the selfie and idle frames are told apart by difference, which wall
// time on a loaded machine blurs.
using Stopwatch = Bench::ThreadCpuClock;

// A selfie lasts a second; a limit keeps a broken loop from running forever.
constexpr int kMostFramesOfASelfie = 600;

double Seconds(Stopwatch::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

// Levels so short that every selfie completes one, and no selfie of its own accord, so the
// idle frames measured beside the selfies do nothing. A cooldown of 0 leaves the chain
// alone: the tap, the like, the level-up, its rewards and saves, in one frame.
Glowpost::GlowpostSceneSetup OneSelfieLevels(float selfieCooldown = 1.0f)
{
    Glowpost::GlowpostSceneSetup setup;
    setup.tuning.goalPerLevel = 1e-9f;
    setup.tuning.selfieCooldown = selfieCooldown;
    setup.timeToIdleLike = 1e9f;
    return setup;
}

struct SelfieVariant {
    bool sqlite = false;
    bool withScreen = true;
    float selfieCooldown = 1.0f;
};

Glowpost::GlowpostSceneSetup NoIdleSelfies()
{
    Glowpost::GlowpostSceneSetup setup;
    setup.timeToIdleLike = 1e9f;
    return setup;
}

std::unique_ptr<SettingsStore> StoreFor(bool sqlite, const Testing::ScratchFolder& folder,
                                        const std::shared_ptr<std::vector<double>>& writes)
{
    return sqlite ? Bench::TimedSqliteStore(folder.path() / "settings.db", writes) : SettingsStore::InMemory();
}

// A tap, then frames until its like arrived and the next tap would take a selfie. The time
// per selfie, and the selfie's own work: that time less as many frames with nothing to do;
// the same for the heap allocations.
void SelfieCompletingALevel(benchmark::State& state, SelfieVariant variant)
{
    const bool sqlite = variant.sqlite;
    Log::SetPrintLevel(LogLevel::Warning);
    Testing::ScratchFolder folder("selfie");
    auto writes = std::make_shared<std::vector<double>>();
    GlowpostBenchGame game(StoreFor(sqlite, folder, writes), folder.path(), OneSelfieLevels(variant.selfieCooldown),
                           variant.withScreen);
    for (int i = 0; i < 120; ++i) game.Frame();
    const Glowpost::Manager_GLP_Likes& likes = *game.scene().likes.Get();
    const Glowpost::Behaviour_GLP_PlayerController& player = *game.scene().player.Get();
    writes->clear();

    std::int64_t frames = 0;
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    const Stopwatch::time_point start = Stopwatch::now();
    for (auto _ : state) {
        const std::int32_t before = likes.totalLikes();
        game.Tap();
        for (int frame = 0; frame < kMostFramesOfASelfie; ++frame) {
            game.Frame();
            ++frames;
            if (likes.totalLikes() != before && !player.isLiking()) break;
        }
    }
    const double selfieSeconds = Seconds(Stopwatch::now() - start);
    const std::uint64_t selfieAllocations = Bench::AllocationCount() - allocationsBefore;
    const std::vector<double> selfieWrites = *writes;

    const std::uint64_t idleAllocationsBefore = Bench::AllocationCount();
    const Stopwatch::time_point idleStart = Stopwatch::now();
    for (std::int64_t i = 0; i < frames; ++i) game.Frame();
    const double idleSeconds = Seconds(Stopwatch::now() - idleStart);
    const std::uint64_t idleAllocations = Bench::AllocationCount() - idleAllocationsBefore;

    const auto selfies = static_cast<double>(state.iterations());
    state.counters["frames_per_selfie"] = static_cast<double>(frames) / selfies;
    state.counters["selfie_us"] = selfieSeconds * 1e6 / selfies;
    state.counters["idle_frames_us"] = idleSeconds * 1e6 / selfies;
    state.counters["selfie_work_us"] = (selfieSeconds - idleSeconds) * 1e6 / selfies;
    state.counters["allocations_per_selfie"] = static_cast<double>(selfieAllocations) / selfies;
    state.counters["idle_allocations"] = static_cast<double>(idleAllocations) / selfies;
    if (sqlite) {
        state.counters["commits_per_selfie"] = static_cast<double>(selfieWrites.size()) / selfies;
        state.counters["commit_median_us"] = Bench::MedianMicroseconds(selfieWrites);
        state.counters["commit_max_us"] = Bench::MaxMicroseconds(selfieWrites);
    }
}

// The game's frame as the headless game runs it (SQLite store), without and with a tap
// every frame; the store's longest write of the run beside it.
void GlowpostFrame(benchmark::State& state, bool tapEveryFrame)
{
    Log::SetPrintLevel(LogLevel::Warning);
    Testing::ScratchFolder folder("frame");
    auto writes = std::make_shared<std::vector<double>>();
    GlowpostBenchGame game(StoreFor(true, folder, writes), folder.path(), NoIdleSelfies());
    for (int i = 0; i < 120; ++i) game.Frame();
    writes->clear();
    for (auto _ : state) {
        if (tapEveryFrame) game.Tap();
        game.Frame();
    }
    state.counters["commits"] = static_cast<double>(writes->size());
    state.counters["commit_max_us"] = Bench::MaxMicroseconds(*writes);
}

// The hit test of a tap at the middle of the game's screen (over the scene, so the walk
// finds nothing and visits every element), beside building the draw list of the same
// screen in the same run; and the allocations of one hit test.
void TapHitTest(benchmark::State& state)
{
    Log::SetPrintLevel(LogLevel::Warning);
    Testing::ScratchFolder folder("hit");
    auto writes = std::make_shared<std::vector<double>>();
    GlowpostBenchGame game(StoreFor(false, folder, writes), folder.path(), NoIdleSelfies());
    for (int i = 0; i < 120; ++i) game.Frame();
    const Screen& screen = Screen::Of(game.engine());
    const glm::vec2 middle{screen.Width() * 0.5f, screen.Height() * 0.5f};

    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    const Stopwatch::time_point start = Stopwatch::now();
    for (auto _ : state) benchmark::DoNotOptimize(Ui::HitTest(game.engine(), middle));
    const double hitSeconds = Seconds(Stopwatch::now() - start);
    const std::uint64_t allocations = Bench::AllocationCount() - allocationsBefore;

    std::size_t items = 0;
    const Stopwatch::time_point listStart = Stopwatch::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) items = Ui::DrawList(game.engine()).size();
    const double listSeconds = Seconds(Stopwatch::now() - listStart);

    const auto tests = static_cast<double>(state.iterations());
    state.counters["hit_test_us"] = hitSeconds * 1e6 / tests;
    state.counters["draw_list_us"] = listSeconds * 1e6 / tests;
    state.counters["ratio_to_draw_list"] = hitSeconds / listSeconds;
    state.counters["allocations_per_hit_test"] = static_cast<double>(allocations) / tests;
    state.counters["drawn_items"] = static_cast<double>(items);
}

}  // namespace

BENCHMARK_CAPTURE(SelfieCompletingALevel, InMemory, SelfieVariant{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelfieCompletingALevel, InMemoryWithoutScreen, SelfieVariant{false, false, 1.0f})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelfieCompletingALevel, ChainAloneCooldown0, SelfieVariant{false, false, 0.0f})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelfieCompletingALevel, Sqlite, SelfieVariant{true, true, 1.0f})->Unit(benchmark::kMicrosecond);
BENCHMARK(TapHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GlowpostFrame, NothingHappening, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GlowpostFrame, TappingEveryFrame, true)->Unit(benchmark::kMicrosecond);
