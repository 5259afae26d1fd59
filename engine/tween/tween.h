// A running tween and the handle its creator keeps to steer or stop it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/handle.h"
#include "engine/tween/easing.h"

namespace Zorvikon {

namespace detail {
// What the tween runner advances each frame. Only the runner and Tween touch it. A value
// tween derives from it with its values and accessors inside, so a tween is one allocation.
struct TweenCore {
    TweenCore() = default;
    // A core of a value: its steps write something, so each frame steps it.
    explicit TweenCore(bool writesValues) : writes(writesValues) {}
    virtual ~TweenCore() = default;
    // Reads the start value, when playing begins.
    virtual void Begin() {}
    // Writes the value for an eased progress.
    virtual void Apply(float /*eased*/) {}

    HandleTable::Id target{};
    bool hasTarget = false;
    float delay = 0.0f;
    float duration = 0.0f;
    // Engine times at creation; measuring from them keeps tweens in step with the timers.
    double startGameTime = 0.0;
    double startRealTime = 0.0;
    Ease ease = kDefaultEase;
    bool realTime = false;
    bool started = false;
    bool done = false;
    bool writes = false;
    std::int64_t createdFrame = 0;
    std::function<void()> action;  // a delayed call's work
    std::function<void()> onStep;
    std::function<void()> onComplete;

    bool TargetAlive() const { return !hasTarget || HandleTable::Resolve(target) != nullptr; }
    // A delayed call with no on-step has nothing to do before its end.
    bool StepsEveryFrame() const { return writes || onStep; }
    // Moves to the eased progress of `progress` and finishes at 1.
    void StepTo(float progress);
    void Finish();
};

// A duration or delay that is negative or not a number is 0, with a warning.
float ValidTweenSeconds(float seconds, const char* what);
}  // namespace detail

// A handle to a tween. Copies name the same tween; an empty handle or one whose tween has
// ended accepts every call and does nothing.
class Tween {
public:
    Tween() = default;

    // Neither finished nor killed (a tween waiting out its delay is active).
    bool IsActive() const;
    // Past its delay.
    bool IsPlaying() const;
    float Duration() const;
    float Delay() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // true: advances in real time, ignoring the time scale; false (default): game time.
    Tween& SetUpdate(bool realTime);
    Tween& OnStep(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);

    // Stops the tween. With complete it first jumps to its end value and completes (on-step,
    // then the delayed call's work, then on-complete); without it the value stays where it is.
    void Kill(bool complete = false);

private:
    friend class Tweens;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> Live() const;

    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace Zorvikon
