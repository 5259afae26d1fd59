// Cost of writing one frame's worth of changed settings (the four entries a selfie that
// completes a level changes) to the SQLite store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/settings_store.h"

namespace {

void SettingsCommitOfFourEntries(benchmark::State& state)
{
    auto folder = std::filesystem::temp_directory_path() / ("zorvikon-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    auto store = Zorvikon::SettingsStore::OpenFile(folder / "settings.db");
    int value = 0;
    for (auto _ : state) {
        ++value;
        store->SetInt("GLP_Likes", value);
        store->SetInt("GLP_Likes_Progress", value);
        store->SetInt("ProgressLvl", value);
        store->SetFloat("coins", static_cast<float>(value));
        store->Save();
    }
    store.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(SettingsCommitOfFourEntries);
