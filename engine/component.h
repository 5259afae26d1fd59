// Components: behaviour attached to a scene object, driven by the engine's lifecycle.
//
// Lifecycle, in order: created (the first time its object is active), enabled, first frame
// (once, before its first per-frame call), then each frame: physics steps, per-frame call,
// late call; disabled; destroyed (at the end of the frame it was destroyed in). Disabling
// always runs before destroying. A component created while content is being built (a scene
// or a template) is created and enabled only when that build is complete.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/connection.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace Zorvikon {

class Engine;
class Object;
class Transform;

class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy (its enabled hook has run).
    bool IsActiveAndEnabled() const { return live_; }
    bool IsPendingDestroy() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; its first step runs before this returns.
    // Refused with a warning when the object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    std::size_t RoutineCount() const { return routines_.size(); }

    // Calls by name: run in game time, after the frame's routines. They belong to this
    // component and end with it, but go on while it is disabled or inactive.
    void CallLater(std::string name, float delaySeconds, std::function<void()> call);
    void CallRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    // Subscriptions that end when this component is disabled (right after OnDisabled) or
    // destroyed, so an UnsubscribeToEvents step has no callback to rebuild:
    //   void SubscribeToEvents() { KeepUntilDisabled(channel->Register({this, &View::Update})); }
    //   void UnsubscribeToEvents() { DropConnections(); }
    void KeepUntilDisabled(Connection connection) { connections_.emplace_back(std::move(connection)); }
    // Ends them now.
    void DropConnections() { connections_.clear(); }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    // The defaults of the three per-frame hooks take the component off that walk, so only
    // components that override a hook cost anything per frame. Overrides must not call them.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}

private:
    friend class Engine;
    friend class Object;
    friend class RoutineScheduler;

    enum Hook : std::uint8_t { FixedStepHook, FrameHook, LateFrameHook, HookCount };

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool firstFrameDone_ = false;
    bool firstFrameQueued_ = false;
    bool destroyRequested_ = false;
    bool awaitingBuild_ = false;
    std::uint8_t droppedHooks_ = 0;
    std::array<int, HookCount> hookSlots_{-1, -1, -1};
    // Its place in the engine's index of components by type (Engine::FindComponentsOfType).
    std::uint32_t typeBucket_ = UINT32_MAX;
    std::uint32_t typeSlot_ = 0;
    std::vector<RoutineId> routines_;
    std::vector<ScopedConnection> connections_;
};

}  // namespace Zorvikon

#include "engine/object.h"

namespace Zorvikon {
template <class T>
T* Component::GetComponent() const
{
    return object_->GetComponent<T>();
}
}  // namespace Zorvikon
