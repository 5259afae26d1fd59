// Cost of the per-frame walk over components, against a plain loop of virtual calls over
// the same number of objects (the least any dispatch can cost).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.h"

namespace {

using namespace Zorvikon;

class Counter : public Component {
public:
    int frames = 0;

protected:
    void OnFrame() override { benchmark::DoNotOptimize(++frames); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainCounter final : PlainBase {
    int frames = 0;
    void Update() override { benchmark::DoNotOptimize(++frames); }
};

void FrameWalk(benchmark::State& state)
{
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.CreateObject("c").AddComponent<Counter>();
    engine.Tick(0.0f);
    for (auto _ : state) engine.Tick(0.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void VirtualCallBaseline(benchmark::State& state)
{
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state)
        for (auto& object : objects) object->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(FrameWalk)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(VirtualCallBaseline)->Arg(1000)->Arg(10000)->Arg(100000);
