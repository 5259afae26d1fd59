// The store's save of every item's state (one JSON entry per item) for catalogues of 10, 100
// and 1 000 items whose state all changed: into the in-memory settings, and with the SQLite
// commit of those entries.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/scratch_folder.h"
#include "bench/timed_settings_backend.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "store/data_store_catalogue.h"
#include "store/manager_store.h"

namespace {

using namespace Zorvikon;

// Times a store component saving its items, with a generated one-section catalogue as input. Each
// iteration changes every item's quantity, has the store write its state to the engine's settings,
// then saves those settings. The timed SQLite backend and the benchmark share one list of write
// times, emptied after set-up so that the median covers only the measured saves.
std::shared_ptr<Store::Data_StoreCatalogue> CatalogueOf(std::int64_t items)
{
    nlohmann::json list = nlohmann::json::array();
    for (std::int64_t i = 0; i < items; ++i)
        list.push_back({{"name", "Item " + std::to_string(i)},
                        {"id", "item_" + std::to_string(i)},
                        {"sprite", "item"},
                        {"isSelected", i == 0},
                        {"price", 100 * i},
                        {"currency", "Coins"}});
    nlohmann::json catalogue = {
        {"sections", {{{"name", "Upgrades"}, {"id", "upgrades"}, {"useMode", "Switch"}, {"items", list}}}}};
    return Store::Data_StoreCatalogue::LoadFromJson(catalogue);
}

// Without sqlite the engine keeps its default settings and the list of writes stays empty, so no
// commit figure is reported.
void StoreSaveAllItems(benchmark::State& state, bool sqlite)
{
    Log::SetPrintLevel(LogLevel::Warning);
    Testing::ScratchFolder folder("store");
    auto writes = std::make_shared<std::vector<double>>();
    Engine::Config config;
    config.seed = 1;
    if (sqlite) config.settings = Bench::TimedSqliteStore(folder.path() / "settings.db", writes);
    Engine engine(std::move(config));
    auto catalogue = CatalogueOf(state.range(0));
    Store::Manager_Store* store = nullptr;
    {
        Engine::BuildScope build(engine);
        store = &engine.CreateObject("Store").AddComponent<Store::Manager_Store>();
        // The catalogue must be in place before the first tick below; it is passed by reference
        // and outlives the measured loop.
        store->UseCatalogue(*catalogue);
    }
    // Keeps first-frame work out of the measured loop.
    engine.Tick(0.0f);
    writes->clear();
    // Taking the front relies on the catalogue's single section having been instanced by now.
    const auto& items = store->instancedSections.front()->instancedItens;
    for (auto _ : state) {
        // Every item changes, as after a purchase round, so every entry is written.
        for (const auto& item : items) item->quantity += 1.0f;
        store->SaveItensState();
        // Part of the measured time: in the SQLite case this is where the changed entries are
        // committed.
        engine.settings().Save();
    }
    // Counts items, not saves: 50 iterations over 100 items report 5000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (sqlite) state.counters["commit_median_us"] = Bench::MedianMicroseconds(*writes);
}

}  // namespace

BENCHMARK_CAPTURE(StoreSaveAllItems, InMemory, false)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StoreSaveAllItems, Sqlite, true)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
