// A ten-minute session at one selfie a second, as the settings store sees it: 600 commits
// of the entries a level-up changes, each followed by the rest of its second, compressed
// fiftyfold (20 ms), so the background checkpoints meet the commits as they would, and
// more often. The frame's cost is the commit itself: its median, 99.9th percentile and
// largest, and how many took longer than 2 ms; of those, how many waited (for the disk, for
// a lock) and how many only lost the processor to other programs for a while.
//
// Baseline, measured in the same run: the store as it was, checkpointing inside the
// commit once the log reached 1000 pages.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bench/timed_settings_backend.h"
#include "engine/background_jobs.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace Zorvikon;

constexpr int kSelfies = 600;
constexpr auto kRestOfTheSecond = std::chrono::milliseconds(20);

enum class Upkeep { InTheCommitAt1000Pages, OnItsOwnThread };

void SettingsSession(benchmark::State& state, Upkeep upkeep)
{
    for (auto _ : state) {
        Testing::ScratchFolder folder("session");
        auto writes = std::make_shared<std::vector<double>>();
        auto timings = std::make_shared<std::vector<Bench::WriteTiming>>();
        SqliteStoreOptions options;
        if (upkeep == Upkeep::InTheCommitAt1000Pages) {
            options.upkeep = BackgroundJobs::Inline();
            options.logPagesBeforeCheckpoint = 1000;
        }
        auto store = Bench::TimedSqliteStore(folder.path() / "settings.db", writes, std::move(options), timings);
        auto next = std::chrono::steady_clock::now();
        for (int selfie = 1; selfie <= kSelfies; ++selfie) {
            store->SetInt("GLP_Likes", selfie * 7);
            store->SetInt("GLP_Likes_Progress", 0);
            store->SetInt("ProgressLvl", selfie);
            store->SetFloat("NumberOfFollowers", static_cast<float>(selfie) * 50.0f);
            store->SetFloat("coins", static_cast<float>(selfie) * 3.5f);
            store->Save();
            next += kRestOfTheSecond;
            std::this_thread::sleep_until(next);
        }
        state.counters["commit_median_us"] = Bench::MedianMicroseconds(*writes);
        state.counters["commit_p999_us"] = Bench::PercentileMicroseconds(*writes, 0.999);
        state.counters["commit_max_us"] = Bench::MaxMicroseconds(*writes);
        state.counters["commits_over_2ms"] = static_cast<double>(
            std::count_if(writes->begin(), writes->end(), [](double seconds) { return seconds > 0.002; }));
        state.counters["commits_over_2ms_waiting"] = static_cast<double>(std::count_if(
            timings->begin(), timings->end(), [](const Bench::WriteTiming& t) { return t.seconds > 0.002 && t.waits > 0; }));
        state.counters["commits_over_2ms_preempted"] = static_cast<double>(std::count_if(
            timings->begin(), timings->end(), [](const Bench::WriteTiming& t) { return t.seconds > 0.002 && t.waits == 0; }));
        double processorMax = 0.0;
        for (const Bench::WriteTiming& t : *timings) processorMax = std::max(processorMax, t.processorSeconds);
        state.counters["commit_cpu_max_us"] = processorMax * 1e6;
        state.counters["commits"] = static_cast<double>(writes->size());
    }
}

}  // namespace

BENCHMARK_CAPTURE(SettingsSession, Baseline_InTheCommitAt1000Pages, Upkeep::InTheCommitAt1000Pages)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SettingsSession, OnItsOwnThread, Upkeep::OnItsOwnThread)->Iterations(1)->Unit(benchmark::kMillisecond);
