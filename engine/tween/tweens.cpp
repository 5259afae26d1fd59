// The per-engine tween runner and the transform and delayed-call helpers.
#include "engine/tween/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"

namespace Zorvikon {
namespace {

struct TweenRunner {
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    bool registered = false;
};

void Advance(Engine& engine, TweenRunner& runner)
{
    // Tweens made during this walk wait for the next frame anyway, so a snapshot suffices.
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot = runner.tweens;
    const std::int64_t frame = engine.time().FrameCount();
    for (const auto& core : snapshot) {
        if (core->done || core->createdFrame == frame) continue;
        if (!core->TargetAlive()) {
            core->done = true;
            continue;
        }
        double now = core->realTime ? engine.time().RealTime() : engine.time().GameTime();
        double played = now - (core->realTime ? core->startRealTime : core->startGameTime) - core->delay;
        if (played < 0.0) continue;
        core->StepTo(played >= core->duration ? 1.0f : static_cast<float>(played / core->duration));
    }
    std::erase_if(runner.tweens, [](const auto& core) { return core->done; });
}

TweenRunner& Runner(Engine& engine)
{
    TweenRunner& runner = engine.RunState<TweenRunner>();
    if (!runner.registered) {
        runner.registered = true;
        engine.AddPhaseHandler(FramePhase::Tweens, [&engine, &runner] { Advance(engine, runner); });
    }
    return runner;
}

}  // namespace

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
    TweenRunner& runner = Runner(engine);
    runner.tweens.push_back(core);
    return Tween(core);
}

Tween Tweens::Move(Transform& transform, glm::vec3 end, float seconds)
{
    Object& object = transform.object();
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

Tween Tweens::Rotate(Transform& transform, glm::quat end, float seconds)
{
    // Slerp rather than a component blend, so the turn keeps its speed and stays a rotation.
    Object& object = transform.object();
    auto from = std::make_shared<glm::quat>();
    auto core = std::make_shared<detail::TweenCore>();
    core->start = [&object, from] { *from = object.transform().Rotation(); };
    core->apply = [&object, from, end](float eased) {
        object.transform().SetRotation(eased == 1.0f ? end : glm::slerp(*from, end, eased));
    };
    const TweenTarget target(object);
    return Add(std::move(core), &target, seconds);
}

Tween Tweens::RotateEuler(Transform& transform, glm::vec3 endDegrees, float seconds)
{
    return Rotate(transform, glm::quat(glm::radians(endDegrees)), seconds);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> call)
{
    auto core = std::make_shared<detail::TweenCore>();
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
    // Copy first: completing a tween may start or kill others.
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot = Runner(target.engine()).tweens;
    int killed = 0;
    for (const auto& core : snapshot) {
        if (core->done || !core->hasTarget || !(core->target == target.Id())) continue;
        Tween(core).Kill(complete);
        ++killed;
    }
    return killed;
}

int Tweens::ActiveCount(Engine& engine)
{
    const auto& tweens = Runner(engine).tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& core) { return !core->done; }));
}

}  // namespace Zorvikon
