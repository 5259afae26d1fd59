// Cost of routines waiting frame after frame: N routines that each count and wait for the
// next frame (or the end of frame), resumed and parked by the engine's frame, against a
// plain loop of as many std::function calls that each count, in the same run; and the
// allocations of such a frame, where nothing starts or ends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/thread_cpu_clock.h"
#include "bench/walk_subjects.h"
#include "engine/engine.h"

namespace {

using namespace Zorvikon;
// Processor time: the selfie and idle frames are told apart by difference, which wall
// time on a loaded machine blurs.
using Stopwatch = Bench::ThreadCpuClock;

double Seconds(Stopwatch::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

Routine CountEveryFrame(int& counter, bool atEndOfFrame)
{
    for (;;) {
        ++counter;
        if (atEndOfFrame)
            co_await WaitEndOfFrame();
        else
            co_await WaitNextFrame();
    }
}

void RoutinesWaiting(benchmark::State& state, bool atEndOfFrame)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    Engine engine;
    Component& owner = engine.CreateObject("routines").AddComponent<Bench::FrameCounter>();
    int resumed = 0;
    for (std::size_t i = 0; i < count; ++i) owner.StartRoutine(CountEveryFrame(resumed, atEndOfFrame));
    int called = 0;
    std::vector<std::function<void()>> calls;
    for (std::size_t i = 0; i < count; ++i) calls.emplace_back([&called] { ++called; });
    for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60.0f);

    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    const Stopwatch::time_point start = Stopwatch::now();
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    const double routineSeconds = Seconds(Stopwatch::now() - start);
    const std::uint64_t allocations = Bench::AllocationCount() - allocationsBefore;

    const Stopwatch::time_point loopStart = Stopwatch::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        for (const auto& call : calls) call();
        benchmark::ClobberMemory();
    }
    const double loopSeconds = Seconds(Stopwatch::now() - loopStart);

    const double steps = static_cast<double>(state.iterations()) * static_cast<double>(count);
    if (owner.RoutineCount() != count) state.SkipWithError("a routine ended");
    benchmark::DoNotOptimize(resumed);
    benchmark::DoNotOptimize(called);
    state.counters["ns_per_routine"] = routineSeconds * 1e9 / steps;
    state.counters["ns_per_function_call"] = loopSeconds * 1e9 / steps;
    state.counters["ratio_to_function_calls"] = routineSeconds / loopSeconds;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

}  // namespace

void RoutinesWaitingTheNextFrame(benchmark::State& state) { RoutinesWaiting(state, false); }
// The kind of wait of the game's like routine, walked by a list of its own.
void RoutinesWaitingTheEndOfFrame(benchmark::State& state) { RoutinesWaiting(state, true); }

BENCHMARK(RoutinesWaitingTheNextFrame)->Arg(10000);
BENCHMARK(RoutinesWaitingTheEndOfFrame)->Arg(10000);
