// Cost of writing one frame's worth of changed settings (the entries a selfie that completes
// a level changes) to the SQLite store: the median commit, and the slowest ones, which is
// where the log's checkpoints show.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "bench/timed_settings_backend.h"

namespace {

using namespace Zorvikon;

void SettingsCommitOfALevelUp(benchmark::State& state)
{
    Testing::ScratchFolder folder("commit");
    auto writes = std::make_shared<std::vector<double>>();
    auto store = Bench::TimedSqliteStore(folder.path() / "settings.db", writes);
    int value = 0;
    for (auto _ : state) {
        ++value;
        store->SetInt("GLP_Likes", value);
        store->SetInt("GLP_Likes_Progress", 0);
        store->SetInt("ProgressLvl", value);
        store->SetFloat("NumberOfFollowers", static_cast<float>(value) * 50.0f);
        store->SetFloat("coins", static_cast<float>(value));
        store->Save();
    }
    const std::size_t slow = static_cast<std::size_t>(
        std::count_if(writes->begin(), writes->end(), [](double seconds) { return seconds > 0.002; }));
    state.counters["commit_median_us"] = Bench::MedianMicroseconds(*writes);
    state.counters["commit_max_us"] = Bench::MaxMicroseconds(*writes);
    state.counters["commits_over_2ms"] = static_cast<double>(slow);
    state.counters["commits"] = static_cast<double>(writes->size());
}

}  // namespace

BENCHMARK(SettingsCommitOfALevelUp)->Unit(benchmark::kMicrosecond);
