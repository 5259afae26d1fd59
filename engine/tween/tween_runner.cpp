#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/engine.h"

namespace Zorvikon {

TweenRunner& TweenRunner::Of(Engine& engine) { return engine.Module<TweenRunner>(); }

TweenRunner::TweenRunner(Engine& engine) : engine_(engine)
{
    engine.AddPhaseHandler(FramePhase::Animation, [this] { Advance(); });
}

void TweenRunner::Advance()
{
    // Tweens made during this walk wait for the next frame anyway, so a snapshot suffices.
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot = tweens_;
    const Time& time = engine_.time();
    const std::int64_t frame = time.FrameCount();
    for (const auto& core : snapshot) {
        if (core->done || core->createdFrame == frame) continue;
        if (!core->TargetAlive()) {
            core->done = true;
            continue;
        }
        double now = core->realTime ? time.RealTime() : time.GameTime();
        double played = now - (core->realTime ? core->startRealTime : core->startGameTime) - core->delay;
        if (played < 0.0) continue;
        core->StepTo(played >= core->duration ? 1.0f : static_cast<float>(played / core->duration));
    }
    std::erase_if(tweens_, [](const auto& core) { return core->done; });
}

}  // namespace Zorvikon
