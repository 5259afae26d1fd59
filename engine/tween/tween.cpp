// Stepping, finishing and steering one tween.
#include "engine/tween/tween.h"

#include <cmath>
#include <string>

#include "engine/log.h"

namespace Zorvikon {
namespace detail {

// Carries one tween from its first step to its end. The first StepTo calls Begin once, each step
// then applies the eased value and runs on-step, and progress 1 leads into Finish. Tween handles
// hold the core weakly and steer it through Live(), which yields null once the tween is done.
// Duration and Delay skip that check, so they still answer for an ended tween while its core
// exists.
void TweenCore::StepTo(float progress)
{
    if (!started) {
        started = true;
        Begin();
    }
    Apply(Evaluate(ease, progress));
    if (onStep) onStep();
    if (progress >= 1.0f) Finish();
}

void TweenCore::Finish()
{
    // Set before the callbacks run, so a Kill from inside them finds no live tween and on-complete
    // cannot run twice. If on-step killed the tween during its last step, this returns with
    // neither callback run.
    if (done) return;
    done = true;
    if (action) action();
    if (onComplete) onComplete();
}

float ValidTweenSeconds(float seconds, const char* what)
{
    // Infinity is refused as well as NaN and negatives: -0.5 gives 0.
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    Log::Warning(std::string("A tween ") + what + " must be a number of seconds of at least 0; 0 is used.");
    return 0.0f;
}

}  // namespace detail

std::shared_ptr<detail::TweenCore> Tween::Live() const
{
    std::shared_ptr<detail::TweenCore> core = core_.lock();
    return core && !core->done ? core : nullptr;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const
{
    auto core = Live();
    return core && core->started;
}

float Tween::Duration() const
{
    auto core = core_.lock();
    return core ? core->duration : 0.0f;
}

float Tween::Delay() const
{
    auto core = core_.lock();
    return core ? core->delay : 0.0f;
}

Tween& Tween::SetEase(Ease ease)
{
    if (auto core = Live()) core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (auto core = Live()) core->delay = detail::ValidTweenSeconds(seconds, "delay");
    return *this;
}

Tween& Tween::SetUpdate(bool realTime)
{
    if (auto core = Live()) core->realTime = realTime;
    return *this;
}

Tween& Tween::OnStep(std::function<void()> call)
{
    if (auto core = Live()) core->onStep = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call)
{
    if (auto core = Live()) core->onComplete = std::move(call);
    return *this;
}

void Tween::Kill(bool complete)
{
    auto core = Live();
    if (!core) return;
    // With the target gone, the tween just ends below, as its accessors may refer to the destroyed
    // object.
    if (complete && core->TargetAlive()) {
        // Works during the delay too: StepTo calls Begin first, then writes the end value.
        core->StepTo(1.0f);
        return;
    }
    core->done = true;
}

}  // namespace Zorvikon
