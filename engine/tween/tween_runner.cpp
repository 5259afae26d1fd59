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
    // By index over the list itself, no copy: a tween made during the walk goes to the end
    // and waits for the next frame anyway (its creation frame is this one), and only the
    // sweep below takes tweens out, so each core stays alive while it steps even when the
    // list grows under it.
    const Time& time = engine_.time();
    const std::int64_t frame = time.FrameCount();
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* core = tweens_[i].get();
        if (core->done || core->createdFrame == frame) continue;
        if (!core->TargetAlive()) {
            core->done = true;
            continue;
        }
        double now = core->realTime ? time.RealTime() : time.GameTime();
        double played = now - (core->realTime ? core->startRealTime : core->startGameTime) - core->delay;
        if (played < 0.0) continue;
        const float progress = played >= core->duration ? 1.0f : static_cast<float>(played / core->duration);
        if (progress < 1.0f && !core->StepsEveryFrame()) {
            core->started = true;
            continue;
        }
        core->StepTo(progress);
    }
    std::erase_if(tweens_, [](const auto& core) { return core->done; });
}

}  // namespace Zorvikon
