// Making tweens, the transform and delayed-call helpers.
#include "engine/tween/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/tween/tween_runner.h"

namespace Zorvikon {

TweenTarget::TweenTarget(const Component& component) : engine_(&component.engine()), id_(component.TrackingId()) {}
TweenTarget::TweenTarget(const Object& object) : engine_(&object.engine()), id_(object.TrackingId()) {}

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core, const TweenTarget* target, float seconds)
{
    core->duration = detail::ValidTweenSeconds(seconds, "duration");
    if (target) {
        core->target = target->Id();
        core->hasTarget = true;
    }
    Engine& engine = target ? target->engine() : Engine::Current();
    const Time& time = engine.time();
    core->createdFrame = time.FrameCount();
    core->startGameTime = time.GameTime();
    core->startRealTime = time.RealTime();
    TweenRunner::Of(engine).Add(core);
    return Tween(core);
}

Tween Tweens::Move(Transform& transform, glm::vec3 end, float seconds)
{
    Object& object = transform.object();
    // The lambdas keep a reference to the object, which is also the target, so the runner stops
    // the tween before they could touch a destroyed one. SetPosition converts from world space at
    // each step, so the path holds even if the parent moves.
    return To<glm::vec3>(
        object, [&object] { return object.transform().Position(); },
        [&object](glm::vec3 position) { object.transform().SetPosition(position); }, end, seconds);
}

Tween Tweens::MoveLocal(Transform& transform, glm::vec3 end, float seconds)
{
    Object& object = transform.object();
    return To<glm::vec3>(
        object, [&object] { return object.transform().LocalPosition(); },
        [&object](glm::vec3 position) { object.transform().SetLocalPosition(position); }, end, seconds);
}

Tween Tweens::Scale(Transform& transform, glm::vec3 end, float seconds)
{
    Object& object = transform.object();
    return To<glm::vec3>(
        object, [&object] { return object.transform().LocalScale(); },
        [&object](glm::vec3 scale) { object.transform().SetLocalScale(scale); }, end, seconds);
}

namespace {
// Slerp rather than a component blend, so the turn keeps its speed and stays a rotation.
struct RotationCore final : detail::TweenCore {
    RotationCore(Object& turned, glm::quat end) : TweenCore(true), object(turned), to(end) {}
    void Begin() override { from = object.transform().Rotation(); }
    void Apply(float eased) override { object.transform().SetRotation(eased == 1.0f ? to : glm::slerp(from, to, eased)); }
    Object& object;
    glm::quat from{};
    glm::quat to;
};
}  // namespace

Tween Tweens::Rotate(Transform& transform, glm::quat end, float seconds)
{
    Object& object = transform.object();
    const TweenTarget target(object);
    return Add(std::make_shared<RotationCore>(object, end), &target, seconds);
}

Tween Tweens::RotateEuler(Transform& transform, glm::vec3 endDegrees, float seconds)
{
    // Only the final orientation counts, not the number of turns: from no rotation, 370 degrees
    // about one axis turns by 10.
    return Rotate(transform, glm::quat(glm::radians(endDegrees)), seconds);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> call)
{
    auto core = std::make_shared<detail::TweenCore>();
    // With no start or apply, the duration serves as the wait, and Finish runs the action when
    // progress reaches 1.
    core->action = std::move(call);
    return Add(std::move(core), nullptr, seconds);
}

Tween Tweens::DelayedCall(TweenTarget owner, float seconds, std::function<void()> call)
{
    auto core = std::make_shared<detail::TweenCore>();
    core->action = std::move(call);
    return Add(std::move(core), &owner, seconds);
}

int Tweens::Kill(TweenTarget target, bool complete)
{
    // By index up to today's end: completing a tween may start others (they go to the end of
    // the list and are not this call's) or kill others, and only the runner's sweep takes
    // tweens out of the list.
    const auto& tweens = TweenRunner::Of(target.engine()).Tweens();
    const std::size_t count = tweens.size();
    int killed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const detail::TweenCore& core = *tweens[i];
        if (core.done || !core.hasTarget || !(core.target == target.Id())) continue;
        // Its own reference: a tween made while this one completes may grow the list.
        Tween(tweens[i]).Kill(complete);
        ++killed;
    }
    return killed;
}

int Tweens::ActiveCount(Engine& engine)
{
    const auto& tweens = TweenRunner::Of(engine).Tweens();
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& core) { return !core->done; }));
}

}  // namespace Zorvikon
