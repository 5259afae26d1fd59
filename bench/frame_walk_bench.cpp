// Cost of the engine's per-frame walk over components, against two plain loops of virtual
// calls measured in the same iterations: one over the very components the engine walks (what
// the walk itself adds), one over small objects packed together (the least any dispatch over
// that many objects can cost, memory layout included).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/walk_subjects.h"
#include "engine/engine.h"

namespace {

using namespace Zorvikon;
using Bench::FrameCounter;
using Bench::PlainObject;
using Stopwatch = std::chrono::steady_clock;

double Seconds(Stopwatch::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

template <class Loop>
double TimeRepeated(benchmark::IterationCount times, Loop loop)
{
    Stopwatch::time_point start = Stopwatch::now();
    for (benchmark::IterationCount i = 0; i < times; ++i) loop();
    return Seconds(Stopwatch::now() - start);
}

void FrameWalk(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    Engine engine;
    std::vector<FrameCounter*> sameComponents;
    for (std::size_t i = 0; i < count; ++i) sameComponents.push_back(&engine.CreateObject("c").AddComponent<FrameCounter>());
    std::vector<std::unique_ptr<PlainObject>> packed;
    for (std::size_t i = 0; i < count; ++i) packed.push_back(Bench::MakePlainCounter());
    engine.Tick(0.0f);

    Stopwatch::time_point start = Stopwatch::now();
    for (auto _ : state) engine.Tick(0.0f);
    const double engineSeconds = Seconds(Stopwatch::now() - start);
    // Each loop repeated as often as the frame was, so each runs as warm as the frame ran.
    const double sameSeconds = TimeRepeated(state.iterations(), [&] {
        for (FrameCounter* component : sameComponents) component->OnFrame();
    });
    const double packedSeconds = TimeRepeated(state.iterations(), [&] {
        for (auto& object : packed) object->Update();
    });
    const double calls = static_cast<double>(state.iterations()) * static_cast<double>(count);
    state.counters["ns_per_component"] = engineSeconds * 1e9 / calls;
    state.counters["ratio_to_same_components"] = engineSeconds / sameSeconds;
    state.counters["ratio_to_packed"] = engineSeconds / packedSeconds;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The frame's fixed cost: a tick with nothing to call.
void EmptyFrame(benchmark::State& state)
{
    Engine engine;
    engine.Tick(0.0f);
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
}

}  // namespace

BENCHMARK(FrameWalk)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(EmptyFrame);
