// The engine: owns the scene objects and runs the frame loop that drives their components.
// The frame's order, its phases, the lock and its apply point are set out in one place:
// engine/frame_phase.h.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/debug_assert.h"
#include "engine/engine_module.h"
#include "engine/frame_phase.h"
#include "engine/frame_queue.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/phase_handlers.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scheduled_calls.h"
#include "engine/settings_store.h"
#include "engine/time.h"
#include "engine/timers.h"

namespace Zorvikon {

class Engine;

namespace EngineDetail {
// Numbers the types of the engine's per-type lookups (run states, modules) from 0, once
// per type.
std::size_t NextTypeNumber();
template <class T>
std::size_t TypeNumber()
{
    static const std::size_t number = NextTypeNumber();
    return number;
}
}  // namespace EngineDetail

namespace SingleInstanceDetail {
Component* Published(const Engine& engine, std::size_t slot);
void Publish(Component& manager, std::size_t slot);
void Unpublish(Engine& engine, std::size_t slot);
}  // namespace SingleInstanceDetail

// What changed about where an object is, for facilities that mirror placements.
enum class PlacementChange { Moved, Reparented, Layer };

class Engine {
public:
    struct Config {
        std::uint64_t seed = 0;                    // 0: seeded from the clock
        std::unique_ptr<SettingsStore> settings;   // default: in memory
        std::shared_ptr<Clock> clock;              // default: the system clock
        std::filesystem::path resourcesRoot;
    };

    Engine();
    explicit Engine(Config config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // For the static facades of the framework only; everything else reaches its engine
    // through what it serves (a component's or object's engine()). The engine whose call
    // is running (a tick, a notification, a scene load, a component's lifecycle call),
    // else the most recently created one still alive, whatever the order engines are
    // created and destroyed in. With no engine alive it is a programmer error.
    static Engine& Current();
    static bool HasCurrent();

    Time& time() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    ScheduledCalls& scheduledCalls() { return calls_; }
    Timers& timers() { return timers_; }
    SceneManager& scenes() { return *scenes_; }
    SettingsStore& settings() { return *settings_; }
    Random& random() { return random_; }
    Clock& clock() { return *clock_; }
    Application& application() { return application_; }
    Resources& resources() { return resources_; }

    // Modules (engine/engine_module.h): added when the session is set up, before its first
    // frame, each made once with this engine (and the arguments) and kept until the engine
    // goes, after its objects. Adding one again keeps the first.
    template <class M, class... A>
    M& AddModule(A&&... arguments)
    {
        if (M* existing = FindModule<M>()) return *existing;
        ZORVIKON_DEBUG_ASSERT(!startHooksDone_, "a module was added after the session's first frame");
        std::unique_ptr<M> made;
        if constexpr (std::is_constructible_v<M, Engine&, A...>)
            made = std::make_unique<M>(*this, std::forward<A>(arguments)...);
        else
            made = std::make_unique<M>(std::forward<A>(arguments)...);
        M& module = *made;
        moduleIndex_.emplace(std::type_index(typeid(M)), made.get());
        PutInSlot(moduleSlots_, EngineDetail::TypeNumber<M>(), typeid(M), made.get());
        modules_.push_back(std::move(made));
        return module;
    }
    // By slot number like RunState; the map settles a type met under another number.
    template <class M>
    M* FindModule() const
    {
        const std::size_t number = EngineDetail::TypeNumber<M>();
        if (number < moduleSlots_.size() && moduleSlots_[number].type == &typeid(M))
            return static_cast<M*>(moduleSlots_[number].pointer);
        auto found = moduleIndex_.find(std::type_index(typeid(M)));
        return found == moduleIndex_.end() ? nullptr : static_cast<M*>(found->second);
    }
    // The module the session added. Using a facility whose module it did not add is a
    // programmer error: debug builds stop; release builds log it and add the module late.
    template <class M>
    M& Module()
    {
        if (M* module = FindModule<M>()) return *module;
        ZORVIKON_DEBUG_ASSERT(false, "a facility was used whose module the session did not add");
        Log::Error(std::string("The module ") + typeid(M).name() +
                   " was not added when the session was set up; it is added now, out of its place in the frame.");
        return AddModule<M>();
    }

    // Per-engine state with no place in the frame (a registry, a device slot, a facade's
    // data): made on first use, gone with the engine. Facilities that run in the frame are
    // modules instead.
    //
    // Each type has a slot number, drawn on its first use, so a call is an index and a
    // compare, not a hash; the map owns the states and settles any doubt (a type met under
    // two numbers, as a loaded module may number it, only takes the slower path).
    template <class T, class... A>
    T& RunState(A&&... arguments)
    {
        const std::size_t number = EngineDetail::TypeNumber<T>();
        if (number < runStateSlots_.size() && runStateSlots_[number].type == &typeid(T))
            return *static_cast<T*>(runStateSlots_[number].pointer);
        auto& owned = runStates_[std::type_index(typeid(T))];
        if (!owned) owned = std::make_shared<T>(std::forward<A>(arguments)...);
        PutInSlot(runStateSlots_, number, typeid(T), owned.get());
        return *static_cast<T*>(owned.get());
    }

    Object& CreateObject(std::string name, Object* parent = nullptr);
    // Builds a fresh object from the template under the parent (the scene root if none).
    Object& Instantiate(const ObjectTemplate& objectTemplate, Object* parent = nullptr);
    Object& Instantiate(const ObjectTemplate& objectTemplate, glm::vec3 position, glm::quat rotation,
                        Object* parent = nullptr);
    // Both take effect at the end of the frame; the target leaves the frame's calls at once.
    void Destroy(Object& object);
    void Destroy(Component& component);

    // Facilities that mirror placements (the physics world) hear of every change of a
    // transform, a parent or a layer, so they resync only what changed. A move is told once,
    // for the object moved: its subtree moved with it.
    using PlacementObserver = std::function<void(Object&, PlacementChange)>;
    using PlacementObserverId = std::uint64_t;
    PlacementObserverId AddPlacementObserver(PlacementObserver observer);
    void RemovePlacementObserver(PlacementObserverId id);
    void NotePlacementChanged(Object& object, PlacementChange change)
    {
        for (const auto& entry : placementObservers_) entry.second(object, change);
    }

    std::size_t ObjectCount() const { return objects_.size() - objectHoles_; }
    Object* FindObject(std::string_view name) const;
    // In the order of their objects' creation, then of their place on the object. Looks at
    // the components of the types that are a T only: each type of component is tested
    // once per T, not each component.
    template <class T>
    std::vector<T*> FindComponentsOfType(bool includeInactive = false) const
    {
        std::vector<signed char>& isA = typeMatches_[std::type_index(typeid(T))];
        if (isA.size() < typeBuckets_.size()) isA.resize(typeBuckets_.size(), -1);
        std::vector<Component*> found;
        for (std::size_t bucket = 0; bucket < typeBuckets_.size(); ++bucket) {
            const std::vector<Component*>& members = typeBuckets_[bucket].members;
            if (members.empty()) continue;
            if (isA[bucket] < 0) isA[bucket] = dynamic_cast<const T*>(members.front()) ? 1 : 0;
            if (isA[bucket]) CollectLive(members, includeInactive, found);
        }
        SortByPlace(found);
        std::vector<T*> typed;
        typed.reserve(found.size());
        for (Component* component : found) {
            if constexpr (requires(Component* base) { static_cast<T*>(base); })
                typed.push_back(static_cast<T*>(component));
            else
                typed.push_back(dynamic_cast<T*>(component));
        }
        return typed;
    }
    template <class T>
    T* FindComponentOfType(bool includeInactive = false) const
    {
        std::vector<T*> found = FindComponentsOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // Run once at the first frame, after the first scene's components were created and
    // enabled and before their first-frame calls.
    void AddStartHook(std::function<void()> hook) { startHooks_.push_back(std::move(hook)); }
    // Run once, just before the first scene is built.
    void AddBeforeFirstSceneHook(std::function<void()> hook) { beforeSceneHooks_.push_back(std::move(hook)); }

    // Runs the handler at its phase of every frame (engine/frame_phase.h), after those added
    // before it. The connection takes it out again.
    Connection AddPhaseHandler(FramePhase phase, std::function<void()> handler)
    {
        return phaseHandlers_.Add(phase, std::move(handler));
    }

    // Runs one frame that took `seconds` of real time.
    void Tick(float seconds);
    bool InFrame() const { return inFrame_; }
    // True while the engine walks anything (a tick, a pause or focus notification, a scene
    // load): structural changes wait for the apply point (engine/frame_phase.h).
    bool IsLocked() const { return lockDepth_ > 0; }

    void NotifyAppPause(bool paused);
    void NotifyAppFocus(bool focused);

    // While one is alive, new components wait; they are created (all of them) and then
    // enabled (all of them) when the outermost build ends. Scene builders and templates
    // run inside one.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

private:
    friend class Object;
    friend class Component;
    friend class SceneManager;
    friend class Scene;

    std::vector<Object*> RootObjectsOf(const Scene& scene) const;
    void Index(Component& component);
    void Unindex(Component& component);
    static void CollectLive(const std::vector<Component*>& members, bool includeInactive, std::vector<Component*>& into);
    void SortByPlace(std::vector<Component*>& components) const;
    void CompactObjects();

    // Components and objects tell the engine about changes of their state.
    void OnComponentAttached(Component& component);
    void RefreshComponent(Component& component);
    void RefreshHierarchy(Object& root);
    void DropHook(Component& component, std::size_t hook);
    void RunBeforeFirstSceneHooks();

    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void JoinWalks(Component& component);
    void LeaveWalks(Component& component);
    void RunFirstFrameCalls();
    template <class Call>
    void Walk(std::size_t hook, Call call);
    void CompactWalks();
    void RunFixedSteps(float seconds);
    void RunPhase(FramePhase phase) { phaseHandlers_.Run(phase); }
    void FinishBuild();
    void DestroyPending();
    void DestroyNow(Object& object);
    void DestroyEverything();
    void DestroyComponentNow(Component& component);
    void RemoveObject(Object& object);
    void MarkSubtreeForDestroy(Object& object);
    Scene& SceneForNewObject(Object* parent);

    // Holds the engine lock while alive; nests.
    class LockScope {
    public:
        explicit LockScope(Engine& engine) : engine_(engine) { ++engine_.lockDepth_; }
        ~LockScope() { --engine_.lockDepth_; }
        LockScope(const LockScope&) = delete;
        LockScope& operator=(const LockScope&) = delete;

    private:
        Engine& engine_;
    };
    void ApplyStructuralChanges();
    template <class Call>
    void NotifyAll(Call call);
    void CollectSubtree(Object& root, std::vector<Handle<Object>>& into);
    void TearDown(Scene& scene);

    // Marks this engine as the one whose code runs, for Current(), while alive.
    class RunningScope {
    public:
        explicit RunningScope(Engine& engine);
        ~RunningScope();
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;
    };

    Time time_;
    std::shared_ptr<Clock> clock_;
    std::unique_ptr<SettingsStore> settings_;
    Random random_;
    Application application_;
    Resources resources_;
    RoutineScheduler routines_;
    ScheduledCalls calls_;
    Timers timers_;
    std::unique_ptr<SceneManager> scenes_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> runStates_;
    // What a type's slot number names: entries point into runStates_ or modules_.
    struct TypeSlot {
        const std::type_info* type = nullptr;
        void* pointer = nullptr;
    };
    static void PutInSlot(std::vector<TypeSlot>& slots, std::size_t number, const std::type_info& type, void* pointer)
    {
        if (number >= slots.size()) slots.resize(number + 1);
        slots[number] = {&type, pointer};
    }
    std::vector<TypeSlot> runStateSlots_;
    std::vector<TypeSlot> moduleSlots_;
    // The single instances published in this engine, by slot (see engine/single_instance.h).
    std::vector<Handle<Component>> instances_;
    friend Component* SingleInstanceDetail::Published(const Engine& engine, std::size_t slot);
    friend void SingleInstanceDetail::Publish(Component& manager, std::size_t slot);
    friend void SingleInstanceDetail::Unpublish(Engine& engine, std::size_t slot);

    // In creation order; a removed object leaves a hole, closed at the apply point once
    // holes are half the list, so removal costs O(1).
    std::vector<std::unique_ptr<Object>> objects_;
    std::size_t objectHoles_ = 0;
    // Live components by their exact type, each bucket in no particular order.
    struct TypeBucket {
        std::type_index type;
        std::vector<Component*> members;
    };
    std::vector<TypeBucket> typeBuckets_;
    std::unordered_map<std::type_index, std::uint32_t> bucketOfType_;
    // The same by type_info address (two addresses of one type, one per library, both go
    // to its bucket).
    std::unordered_map<const std::type_info*, std::uint32_t> bucketOfTypeInfo_;
    // Per type asked for: whether each bucket's type is one (1), is not (0), or untested.
    mutable std::unordered_map<std::type_index, std::vector<signed char>> typeMatches_;
    std::vector<Component*> walks_[3];
    bool walksNeedCompaction_ = false;
    std::deque<std::vector<Handle<Object>>> childrenBeingRefreshed_;
    std::size_t refreshDepth_ = 0;
    FrameQueue<Handle<Component>> firstFrameQueue_;
    FrameQueue<Handle<Component>> buildQueue_;
    int buildDepth_ = 0;
    FrameQueue<Handle<Object>> objectsToDestroy_;
    FrameQueue<Handle<Component>> componentsToDestroy_;

    PhaseHandlers phaseHandlers_;
    // In the order they were added; destroyed the other way round.
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unordered_map<std::type_index, EngineModule*> moduleIndex_;

    std::vector<std::function<void()>> startHooks_;
    std::vector<std::function<void()>> beforeSceneHooks_;
    bool startHooksDone_ = false;
    bool beforeSceneHooksDone_ = false;
    bool inFrame_ = false;
    int lockDepth_ = 0;
    // The scene being torn down: objects made in it meanwhile are made destroyed.
    const Scene* dyingScene_ = nullptr;
    bool dyingEverything_ = false;
    double fixedAccumulator_ = 0.0;
    std::vector<std::pair<PlacementObserverId, PlacementObserver>> placementObservers_;
    PlacementObserverId nextPlacementObserverId_ = 1;
};

}  // namespace Zorvikon
