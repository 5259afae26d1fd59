// Tweens: values, colours and transforms moved to an end value over seconds, and delayed
// calls, advanced once per frame in the animation phase by the engine's TweenRunner.
//
//   Tweens::Float(slider, slider.Value(), 1.0f, 0.5f, [&slider](float v) { slider.SetValue(v); });
//   Tweens::Value(image, Color::White(), Color::Clear(), 0.3f, [&image](Color c) { image.color = c; });
//   Tweens::To(label, [&] { return label.fontSize * 1.0f; }, [&](float v) { ... }, 40.0f, 1.0f);
//   Tweens::Move(object.transform(), {0, 2, 0}, 1.0f).SetEase(Ease::OutBack).SetDelay(0.2f);
//   Tween later = Tweens::DelayedCall(0.5f, [] { ... }).SetUpdate(true);  // real seconds
//   later.Kill();          // stop where it is; Kill(true) jumps to the end and completes
//
// Rules every tween follows:
// - Time: a tween counts from the frame after the one it was made in, so a 0.5 s delay made
//   at game time T ends in the first frame whose time reaches T + 0.5. Game time by default
//   (scaled, stopped by a time scale of 0); SetUpdate(true) for real time.
// - Easing: kDefaultEase (out-quad) unless SetEase says otherwise. The last step writes the
//   end value exactly, then on-complete runs.
// - Target: a tween made with a target (a component or object, or the object of a
//   transform) runs in the target's engine and stops silently, without on-complete, once
//   that target is destroyed. One made without a target runs in Engine::Current().
// - `To` reads its start value through the getter when the tween starts playing, after its
//   delay; `Value` and `Float` start from the given value.
// Values: float, glm::vec2, glm::vec3, glm::vec4 and Color.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/color.h"
#include "engine/handle.h"
#include "engine/transform.h"
#include "engine/tween/tween.h"

namespace Zorvikon {

class Component;
class Engine;
class Object;

// What a tween is tied to: a component or an object.
class TweenTarget {
public:
    TweenTarget(const Component& component);
    TweenTarget(const Object& object);

    Engine& engine() const { return *engine_; }
    HandleTable::Id Id() const { return id_; }

private:
    Engine* engine_;
    HandleTable::Id id_;
};

namespace detail {
inline float TweenLerp(float from, float to, float t) { return from + (to - from) * t; }
template <glm::length_t N>
glm::vec<N, float> TweenLerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float t)
{
    return from + (to - from) * t;
}
inline Color TweenLerp(const Color& from, const Color& to, float t) { return Lerp(from, to, t); }
}  // namespace detail

class Tweens {
public:
    template <class T>
    using Setter = std::function<void(std::type_identity_t<T>)>;
    template <class T>
    using Getter = std::function<std::type_identity_t<T>()>;

    // From `from` to `to`, writing every step through the setter; tied to the target.
    template <class T>
    static Tween Value(TweenTarget target, T from, T to, float seconds, Setter<T> setter)
    {
        return MakeValue<T>(&target, nullptr, from, to, seconds, std::move(setter));
    }
    // The same, tied to nothing: it runs until it ends or is killed.
    template <class T>
    static Tween Value(T from, T to, float seconds, Setter<T> setter)
    {
        return MakeValue<T>(nullptr, nullptr, from, to, seconds, std::move(setter));
    }
    static Tween Float(TweenTarget target, float from, float to, float seconds, Setter<float> setter)
    {
        return Value<float>(target, from, to, seconds, std::move(setter));
    }
    static Tween Float(float from, float to, float seconds, Setter<float> setter)
    {
        return Value<float>(from, to, seconds, std::move(setter));
    }
    // From whatever the getter reads when playing starts, to `end`.
    template <class T>
    static Tween To(TweenTarget target, Getter<T> getter, Setter<T> setter, T end, float seconds)
    {
        return MakeValue<T>(&target, std::move(getter), T{}, end, seconds, std::move(setter));
    }

    // Transforms, tied to their object.
    static Tween Move(Transform& transform, glm::vec3 end, float seconds);
    static Tween MoveLocal(Transform& transform, glm::vec3 end, float seconds);
    static Tween Scale(Transform& transform, glm::vec3 end, float seconds);
    // World rotation, along the shortest arc.
    static Tween Rotate(Transform& transform, glm::quat end, float seconds);
    static Tween RotateEuler(Transform& transform, glm::vec3 endDegrees, float seconds);

    // Runs `call` after `seconds` (game time unless SetUpdate(true)). A zero delay runs in
    // the next frame's tween phase. With an owner, the call is dropped if the owner dies.
    static Tween DelayedCall(float seconds, std::function<void()> call);
    static Tween DelayedCall(TweenTarget owner, float seconds, std::function<void()> call);

    // Kills every active tween of the target; returns how many.
    static int Kill(TweenTarget target, bool complete = false);
    // Tweens of the engine neither finished nor killed.
    static int ActiveCount(Engine& engine);

private:
    static Tween Add(std::shared_ptr<detail::TweenCore> core, const TweenTarget* target, float seconds);

    template <class T>
    struct ValueCore final : detail::TweenCore {
        ValueCore(T start, T end, Getter<T> read, Setter<T> write)
            : TweenCore(true), from(start), to(end), getter(std::move(read)), setter(std::move(write)) {}
        void Begin() override
        {
            if (getter) from = getter();
        }
        void Apply(float eased) override
        {
            // The last step writes the end value itself, free of rounding.
            if (setter) setter(eased == 1.0f ? to : detail::TweenLerp(from, to, eased));
        }
        T from;
        T to;
        Getter<T> getter;
        Setter<T> setter;
    };

    template <class T>
    static Tween MakeValue(const TweenTarget* target, Getter<T> getter, T from, T to, float seconds, Setter<T> setter)
    {
        return Add(std::make_shared<ValueCore<T>>(from, to, std::move(getter), std::move(setter)), target, seconds);
    }
};

}  // namespace Zorvikon
