// Bodies of the frame-walk benchmark's calls, kept out of sight of the loops that time them.
#include "bench/walk_subjects.h"

#include <benchmark/benchmark.h>

namespace Zorvikon::Bench {
namespace {

class PlainCounter final : public PlainObject {
public:
    void Update() override { benchmark::DoNotOptimize(++frames); }

private:
    int frames = 0;
};

}  // namespace

void FrameCounter::OnFrame() { benchmark::DoNotOptimize(++frames); }

std::unique_ptr<PlainObject> MakePlainCounter() { return std::make_unique<PlainCounter>(); }

}  // namespace Zorvikon::Bench
