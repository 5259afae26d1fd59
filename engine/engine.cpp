// The frame loop and the lifecycle bookkeeping of objects and components.
#include "engine/engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/debug_assert.h"
#include "engine/log.h"
#include "engine/single_instance.h"

namespace Zorvikon {

std::size_t EngineDetail::NextTypeNumber()
{
    static std::atomic<std::size_t> next{0};
    return next++;
}
namespace {
// More physics steps than this in one frame means the game cannot keep up; the rest of
// the time is dropped instead of making the next frame slower still.
constexpr int kMaxFixedStepsPerFrame = 8;

// Engines alive, in creation order, and those whose calls are running, innermost last.
struct EngineRegistry {
    std::vector<Engine*> alive;
    std::vector<Engine*> running;
};

EngineRegistry& Registry()
{
    static EngineRegistry registry;
    return registry;
}
}  // namespace

Engine::RunningScope::RunningScope(Engine& engine) { Registry().running.push_back(&engine); }
Engine::RunningScope::~RunningScope() { Registry().running.pop_back(); }

// The engine whose call is running wins over the newest one alive. With A made before B, code run
// from A's frame gets A, while the same code called when no engine is running gets B.
Engine& Engine::Current()
{
    EngineRegistry& registry = Registry();
    if (!registry.running.empty()) return *registry.running.back();
    if (!registry.alive.empty()) return *registry.alive.back();
    ZORVIKON_DEBUG_ASSERT(false, "a static facade was used while no engine is alive");
    Log::Error("A static facade was used while no engine is alive; it acts on a stand-in engine.");
    // Never destroyed: whatever holds on to it can keep using it until the process ends.
    static Engine* standIn = new Engine();
    return *standIn;
}

bool Engine::HasCurrent() { return !Registry().alive.empty(); }

Engine::Engine() : Engine(Config{}) {}

// A seed of 0 counts as none, and the clock's current ticks are used instead. That reads clock_,
// so clock_ has to be declared before random_ in the class, as members are initialised in the
// order of declaration.
Engine::Engine(Config config)
    : clock_(config.clock ? std::move(config.clock) : std::make_shared<SystemClock>()),
      settings_(config.settings ? std::move(config.settings) : SettingsStore::InMemory()),
      random_(config.seed ? config.seed : static_cast<std::uint64_t>(clock_->UtcNow().ticks)),
      resources_(std::move(config.resourcesRoot)),
      routines_(time_)
{
    Registry().alive.push_back(this);
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine()
{
    {
        RunningScope running(*this);
        LockScope lock(*this);
        // Objects go while the modules still exist, so an OnDestroyed can use them; the modules
        // then go from the end of their list. The save comes after both and keeps settings written
        // on the way.
        DestroyEverything();
        while (!modules_.empty()) modules_.pop_back();
        settings_->Save();
    }
    std::erase(Registry().alive, this);
}

void Engine::DestroyEverything()
{
    // Whatever an OnDestroyed makes now is made destroyed, so this ends.
    dyingEverything_ = true;
    while (ObjectCount() > 0) {
        std::vector<Handle<Object>> roots;
        for (const auto& object : objects_)
            if (object && !object->parent_) roots.emplace_back(*object);
        for (const Handle<Object>& root : roots)
            if (Object* object = root.Get()) DestroyNow(*object);
    }
    objects_.clear();
    objectHoles_ = 0;
}

void Engine::TearDown(Scene& scene)
{
    LockScope lock(*this);
    // Handles to every root first: destroying one may free others not reached yet. Objects
    // made meanwhile in the dying scene (debris of an OnDestroyed) are made destroyed and
    // go in the next round, so none is left pointing at the scene once it is gone.
    const Scene* outer = std::exchange(dyingScene_, &scene);
    for (;;) {
        std::vector<Handle<Object>> roots;
        for (const auto& object : objects_)
            if (object && object->scene_ == &scene && !object->parent_) roots.emplace_back(*object);
        if (roots.empty()) break;
        for (const Handle<Object>& root : roots)
            if (Object* object = root.Get()) DestroyNow(*object);
    }
    dyingScene_ = outer;
}

// ---- objects ---------------------------------------------------------------------------

Scene& Engine::SceneForNewObject(Object* parent) { return parent ? parent->scene() : scenes_->ActiveScene(); }

Object& Engine::CreateObject(std::string name, Object* parent)
{
    Scene& scene = SceneForNewObject(parent);
    objects_.push_back(std::unique_ptr<Object>(new Object(*this, scene, std::move(name))));
    Object& object = *objects_.back();
    // The slot must stay equal to the object's index in objects_: RemoveObject empties that entry
    // and SortByPlace orders by it. The entries are pointers, so references to objects survive the
    // growth of the list.
    object.slot_ = objects_.size() - 1;
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    }
    // Made under a parent being destroyed, or in a scene being torn down: it goes with
    // them at the apply point, and its components are never created.
    if ((parent && parent->destroyRequested_) || &scene == dyingScene_ || dyingEverything_) {
        object.destroyRequested_ = true;
        objectsToDestroy_.emplace_back(object);
    }
    return object;
}

Object& Engine::Instantiate(const ObjectTemplate& objectTemplate, Object* parent)
{
    // While this scope lives, RefreshComponent only queues new components. It ends after the
    // template is built, so OnCreated runs with the whole object in place. An Instantiate inside
    // Build raises the depth to 2, and only the outermost end runs FinishBuild.
    BuildScope build(*this);
    Object& object = CreateObject(objectTemplate.Name(), parent);
    objectTemplate.Build(object);
    return object;
}

Object& Engine::Instantiate(const ObjectTemplate& objectTemplate, glm::vec3 position, glm::quat rotation,
                            Object* parent)
{
    BuildScope build(*this);
    Object& object = CreateObject(objectTemplate.Name(), parent);
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
    objectTemplate.Build(object);
    return object;
}

Object* Engine::FindObject(std::string_view name) const
{
    for (const auto& object : objects_)
        if (object && object->Name() == name && !object->IsPendingDestroy() && object->ActiveInHierarchy()) return object.get();
    return nullptr;
}

std::vector<Object*> Engine::RootObjectsOf(const Scene& scene) const
{
    std::vector<Object*> roots;
    for (const auto& object : objects_)
        if (object && &object->scene() == &scene && !object->parent_ && !object->IsPendingDestroy()) roots.push_back(object.get());
    return roots;
}

// Only marks and queues. Routines, delayed calls and frame hooks of the subtree stop at once, but
// OnDisabled and OnDestroyed wait until DestroyPending, or a teardown of the scene, destroys the
// object. A second call does nothing.
void Engine::Destroy(Object& object)
{
    if (object.destroyRequested_) return;
    MarkSubtreeForDestroy(object);
    objectsToDestroy_.emplace_back(object);
}

void Engine::Destroy(Component& component)
{
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    LeaveWalks(component);
    routines_.StopAll(component);
    calls_.CancelAll(component);
    componentsToDestroy_.emplace_back(component);
}

void Engine::MarkSubtreeForDestroy(Object& object)
{
    object.destroyRequested_ = true;
    // Indexed: a routine dropped here may add components or children as it unwinds.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.destroyRequested_) continue;
        component.destroyRequested_ = true;
        LeaveWalks(component);
        routines_.StopAll(component);
        calls_.CancelAll(component);
    }
    // Children are marked but not queued: DestroyNow collects the subtree from the object at its
    // top.
    for (std::size_t i = 0; i < object.children_.size(); ++i) MarkSubtreeForDestroy(*object.children_[i]);
}

// Lists each object ahead of its children. For A with children B and D, and C under B, the result
// is A, B, C, D; DestroyNow walks it forwards to call hooks and backwards (D, C, B, A) to free.
void Engine::CollectSubtree(Object& root, std::vector<Handle<Object>>& into)
{
    into.emplace_back(root);
    for (std::size_t i = 0; i < root.children_.size(); ++i) CollectSubtree(*root.children_[i], into);
}

// Runs the closing hooks without freeing the component; that is left to DestroyPending or
// RemoveObject. A component that was never created gets no OnDestroyed.
void Engine::DestroyComponentNow(Component& component)
{
    if (component.live_) Disable(component);
    // Once only, whichever way it goes.
    if (std::exchange(component.created_, false)) component.OnDestroyed();
    // Repeated although marking already did it, as OnDisabled or OnDestroyed may have started new
    // ones.
    routines_.StopAll(component);
    calls_.CancelAll(component);
}

void Engine::DestroyNow(Object& object)
{
    // Roots coming from TearDown or DestroyEverything may not be marked yet; for an object queued
    // by Destroy this catches what was added since and is still unmarked.
    MarkSubtreeForDestroy(object);
    std::vector<Handle<Object>> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is disabled before any of it is destroyed, so an OnDisabled never
    // meets a destroyed sibling or child; then destroyed, parents before children.
    for (const Handle<Object>& handle : subtree)
        if (Object* alive = handle.Get())
            for (std::size_t i = 0; i < alive->components_.size(); ++i)
                if (Component& component = *alive->components_[i]; component.live_) Disable(component);
    for (const Handle<Object>& handle : subtree)
        if (Object* alive = handle.Get())
            for (std::size_t i = 0; i < alive->components_.size(); ++i) DestroyComponentNow(*alive->components_[i]);
    for (auto handle = subtree.rbegin(); handle != subtree.rend(); ++handle)
        if (Object* alive = handle->Get()) RemoveObject(*alive);
}

void Engine::RemoveObject(Object& object)
{
    if (Object* parent = object.parent_) std::erase(parent->children_, &object);
    // A child made after the subtree was collected is still listed here. It becomes a root instead
    // of pointing at a freed parent; CreateObject already queued it for destruction.
    for (Object* child : object.children_) child->parent_ = nullptr;
    for (const auto& component : object.components_) Unindex(*component);
    // Moving out leaves a null entry, so the slots of the other objects stay as they are. The
    // object itself dies at the end of this function, when the list and the hole count are already
    // right.
    std::unique_ptr<Object> owned = std::move(objects_[object.slot_]);
    ++objectHoles_;
}

void Engine::CompactObjects()
{
    // Closing the gaps costs a pass over the whole list, so it waits until at least half the
    // entries are empty: 4 holes in 10 are left alone, 5 in 10 are closed.
    if (objectHoles_ == 0 || objectHoles_ * 2 < objects_.size()) return;
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    objectHoles_ = 0;
}

// ---- the index of components by type -------------------------------------------------------

void Engine::Index(Component& component)
{
    // By the type_info's address first: hashing a type_index hashes the type's name.
    const std::type_info& info = typeid(component);
    auto known = bucketOfTypeInfo_.find(&info);
    if (known == bucketOfTypeInfo_.end()) {
        // An unseen address does not mean an unseen type: one type can have several type_info
        // objects, for instance across shared libraries. Comparing by type_index brings them to
        // the same bucket.
        const std::type_index type(info);
        auto [found, added] = bucketOfType_.try_emplace(type, static_cast<std::uint32_t>(typeBuckets_.size()));
        if (added) typeBuckets_.push_back({type, {}});
        known = bucketOfTypeInfo_.emplace(&info, found->second).first;
    }
    // Looked up only now, because adding a bucket may have moved the others.
    std::vector<Component*>& members = typeBuckets_[known->second].members;
    component.typeBucket_ = known->second;
    component.typeSlot_ = static_cast<std::uint32_t>(members.size());
    members.push_back(&component);
}

// The last member fills the gap, so removal takes the same time at any position. Removing A from
// A, B, C leaves C, B with C's slot changed from 2 to 0. This loses the order, which SortByPlace
// can restore. UINT32_MAX marks a component outside the index, so a second call does nothing.
void Engine::Unindex(Component& component)
{
    if (component.typeBucket_ == UINT32_MAX) return;
    std::vector<Component*>& members = typeBuckets_[component.typeBucket_].members;
    Component* last = members.back();
    members[component.typeSlot_] = last;
    last->typeSlot_ = component.typeSlot_;
    members.pop_back();
    component.typeBucket_ = UINT32_MAX;
}

// A component switched off by its own enabled_ flag still counts; what is left out is anything
// marked for destruction and, unless includeInactive is set, anything on an inactive object.
void Engine::CollectLive(const std::vector<Component*>& members, bool includeInactive, std::vector<Component*>& into)
{
    for (Component* component : members) {
        if (component->destroyRequested_) continue;
        const Object& object = *component->object_;
        if (object.IsPendingDestroy() || (!includeInactive && !object.ActiveInHierarchy())) continue;
        into.push_back(component);
    }
}

// Orders by the object's slot, then by position on the object: (2, 0), (2, 1), (3, 0). The keys
// are worked out once up front, because finding a position searches the object's component list.
void Engine::SortByPlace(std::vector<Component*>& components) const
{
    if (components.size() < 2) return;
    const auto place = [](const Component* component) {
        const auto& onObject = component->object_->components_;
        std::size_t index = 0;
        while (index < onObject.size() && onObject[index].get() != component) ++index;
        return std::pair<std::size_t, std::size_t>(component->object_->slot_, index);
    };
    std::vector<std::pair<std::pair<std::size_t, std::size_t>, Component*>> keyed;
    keyed.reserve(components.size());
    for (Component* component : components) keyed.push_back({place(component), component});
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
}

void Engine::DestroyPending()
{
    // OnDisabled and OnDestroyed may queue more, which is dealt with in this same call; it returns
    // with both queues empty.
    while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        for (const Handle<Component>& handle : componentsToDestroy_.Take()) {
            Component* component = handle.Get();
            if (!component) continue;
            DestroyComponentNow(*component);
            Unindex(*component);
            auto& owned = component->object_->components_;
            std::erase_if(owned, [component](const auto& candidate) { return candidate.get() == component; });
        }
        for (const Handle<Object>& handle : objectsToDestroy_.Take())
            if (Object* object = handle.Get()) DestroyNow(*object);
    }
}

namespace SingleInstanceDetail {
// Slot numbers are shared by all engines, while each engine keeps its own instances_ list, grown
// by Publish when needed. Published therefore reads a slot past the end as empty.
std::size_t TakeSlot()
{
    static std::size_t next = 0;
    return next++;
}

Component* Published(const Engine& engine, std::size_t slot)
{
    return slot < engine.instances_.size() ? engine.instances_[slot].Get() : nullptr;
}

void Publish(Component& manager, std::size_t slot)
{
    std::vector<Handle<Component>>& instances = manager.engine().instances_;
    if (slot >= instances.size()) instances.resize(slot + 1);
    instances[slot] = Handle<Component>(manager);
}

void Unpublish(Engine& engine, std::size_t slot)
{
    if (slot < engine.instances_.size()) engine.instances_[slot].Reset();
}
}  // namespace SingleInstanceDetail

// ---- component lifecycle -----------------------------------------------------------------

void Engine::OnComponentAttached(Component& component)
{
    Index(component);
    RefreshComponent(component);
}

// Brings a component to the state its flags and its object ask for; calling it again without a
// change does nothing. On an active object outside a build a new one goes through OnCreated and,
// when enabled_, OnEnabled. On an inactive object it stays uncreated until a later refresh finds
// the object active.
void Engine::RefreshComponent(Component& component)
{
    RunningScope running(*this);
    if (component.destroyRequested_) return;
    Object& object = *component.object_;
    if (object.IsPendingDestroy()) {
        // Added to an object on its way out: it goes with it, never created.
        component.destroyRequested_ = true;
        if (component.live_) Disable(component);
        return;
    }
    if (!object.ActiveInHierarchy()) {
        if (component.live_) Disable(component);
        return;
    }
    if (!component.created_) {
        if (buildDepth_ > 0) {
            if (!component.awaitingBuild_) {
                component.awaitingBuild_ = true;
                buildQueue_.emplace_back(component);
            }
            return;
        }
        // FinishBuild has not reached this component yet; an OnCreated that refreshes a sibling
        // early would otherwise create it out of order.
        if (component.awaitingBuild_) return;
        Create(component);
        if (component.destroyRequested_ || !object.ActiveInHierarchy()) return;
    }
    if (component.enabled_ && !component.live_)
        Enable(component);
    else if (!component.enabled_ && component.live_)
        Disable(component);
}

void Engine::RefreshHierarchy(Object& root)
{
    RunningScope running(*this);
    Handle<Object> self(root);
    for (std::size_t i = 0; i < root.components_.size() && self; ++i) {
        Component& component = *root.components_[i];
        RefreshComponent(component);
        // Routines need an active object; enabling the component again does not revive them.
        if (!root.ActiveInHierarchy()) routines_.StopAll(component);
    }
    if (!self) return;
    // The children as they were, by handle: a component's code may add, remove or destroy
    // some on the way. One kept list per level of nesting (a refresh may start another from
    // anywhere), in a deque so a deeper level never moves a list in use.
    if (refreshDepth_ == childrenBeingRefreshed_.size()) childrenBeingRefreshed_.emplace_back();
    std::vector<Handle<Object>>& children = childrenBeingRefreshed_[refreshDepth_];
    children.assign(root.children_.begin(), root.children_.end());
    ++refreshDepth_;
    for (const Handle<Object>& child : children)
        if (Object* alive = child.Get()) RefreshHierarchy(*alive);
    --refreshDepth_;
    children.clear();
}

void Engine::Create(Component& component)
{
    // Set before the call, so a refresh started from inside OnCreated does not create the
    // component twice.
    component.created_ = true;
    component.OnCreated();
}

void Engine::Enable(Component& component)
{
    component.live_ = true;
    component.OnEnabled();
    if (!component.live_ || component.destroyRequested_) return;
    // Frame hooks wait for OnFirstFrame: a component enabled for the first time is queued, and
    // RunFirstFrameCalls lets it join the walks. One enabled again later joins at once. The queued
    // flag keeps a component toggled before its first frame from entering twice.
    if (component.firstFrameDone_) {
        JoinWalks(component);
    } else if (!component.firstFrameQueued_) {
        component.firstFrameQueued_ = true;
        firstFrameQueue_.emplace_back(component);
    }
}

void Engine::Disable(Component& component)
{
    // Cleared, and the walks left, before OnDisabled runs, so a refresh from inside it does not
    // disable the component a second time.
    component.live_ = false;
    LeaveWalks(component);
    component.OnDisabled();
    component.DropConnections();
}

void Engine::JoinWalks(Component& component)
{
    for (std::size_t hook = 0; hook < Component::HookCount; ++hook) {
        if ((component.droppedHooks_ & (1u << hook)) || component.hookSlots_[hook] >= 0) continue;
        component.hookSlots_[hook] = static_cast<int>(walks_[hook].size());
        walks_[hook].push_back(&component);
    }
}

void Engine::LeaveWalks(Component& component)
{
    for (std::size_t hook = 0; hook < Component::HookCount; ++hook) {
        int& slot = component.hookSlots_[hook];
        if (slot < 0) continue;
        // Nulled instead of erased: a Walk may be running over this very list, and erasing would
        // shift the entries behind it so that some are skipped.
        walks_[hook][static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
        walksNeedCompaction_ = true;
    }
}

void Engine::DropHook(Component& component, std::size_t hook)
{
    // The bit stays set, so JoinWalks passes over this hook when the component is enabled again.
    // One bit per hook in 8 bits holds at most 8 hooks.
    component.droppedHooks_ = static_cast<std::uint8_t>(component.droppedHooks_ | (1u << hook));
    int& slot = component.hookSlots_[hook];
    if (slot < 0) return;
    walks_[hook][static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    walksNeedCompaction_ = true;
}

// Must not run during a Walk, as entries change places. A list of A, null, C becomes A, C, and C's
// slot goes from 2 to 1.
void Engine::CompactWalks()
{
    if (!walksNeedCompaction_) return;
    walksNeedCompaction_ = false;
    for (std::size_t hook = 0; hook < Component::HookCount; ++hook) {
        auto& walk = walks_[hook];
        std::erase(walk, nullptr);
        for (std::size_t i = 0; i < walk.size(); ++i) walk[i]->hookSlots_[hook] = static_cast<int>(i);
    }
}

template <class Call>
void Engine::Walk(std::size_t hook, Call call)
{
    auto& walk = walks_[hook];
    // Indexed, because a call may add components (appended, run this frame) or remove
    // them (their entry turns null).
    for (std::size_t i = 0; i < walk.size(); ++i)
        if (Component* component = walk[i]) call(*component);
}

void Engine::RunFirstFrameCalls()
{
    for (const Handle<Component>& handle : firstFrameQueue_.Take()) {
        Component* component = handle.Get();
        if (!component) continue;
        // Cleared before the checks: a component disabled by now is skipped, and its next Enable
        // can queue it again.
        component->firstFrameQueued_ = false;
        if (!component->live_ || component->destroyRequested_ || component->firstFrameDone_) continue;
        component->firstFrameDone_ = true;
        component->OnFirstFrame();
        if (component->live_ && !component->destroyRequested_) JoinWalks(*component);
    }
}

// Turns frame time into whole steps and carries the rest over. With a step of 0.02 s, a frame of
// 0.05 s runs two steps and leaves 0.01 s for the next. A frame of 1 s stops after 8 steps, and of
// the 0.84 s left only one step, 0.02 s, is kept.
void Engine::RunFixedSteps(float seconds)
{
    const double step = time_.FixedDeltaTime();
    fixedAccumulator_ += seconds;
    int steps = 0;
    // The small slack keeps a frame of exactly one step from losing it to rounding.
    while (fixedAccumulator_ + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        time_.inFixedStep_ = true;
        RunPhase(FramePhase::PreFixedStep);
        Walk(Component::FixedStepHook, [](Component& component) { component.OnFixedStep(); });
        RunPhase(FramePhase::FixedStep);
        RunPhase(FramePhase::PostFixedStep);
        routines_.ResumeFixedStep();
        time_.inFixedStep_ = false;
    }
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, step);
    // The slack can let a step run on slightly too little time, which leaves a tiny negative rest.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

// ---- builds, hooks and phases ------------------------------------------------------------

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope()
{
    if (--engine_.buildDepth_ == 0) engine_.FinishBuild();
}

void Engine::FinishBuild()
{
    RunningScope running(*this);
    FrameQueue<Handle<Component>>::Taken built = buildQueue_.Take();
    // Two passes, so that an OnEnabled run by the second finds the other active components of the
    // build already created.
    for (const Handle<Component>& handle : built) {
        Component* component = handle.Get();
        if (!component) continue;
        component->awaitingBuild_ = false;
        if (!component->created_ && !component->destroyRequested_ && !component->object_->IsPendingDestroy() &&
            component->object_->ActiveInHierarchy())
            Create(*component);
    }
    for (const Handle<Component>& handle : built)
        if (Component* component = handle.Get(); component && component->created_) RefreshComponent(*component);
}

void Engine::RunBeforeFirstSceneHooks()
{
    if (beforeSceneHooksDone_) return;
    beforeSceneHooksDone_ = true;
    for (auto& hook : beforeSceneHooks_) hook();
}

template <class Call>
void Engine::NotifyAll(Call call)
{
    RunningScope running(*this);
    LockScope lock(*this);
    // Handles, taken before the first call: what a reaction destroys reads as gone.
    std::vector<Handle<Component>> listeners;
    for (const auto& object : objects_) {
        if (!object || object->IsPendingDestroy() || !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->components_)
            if (component->live_) listeners.emplace_back(*component);
    }
    // Checked again at the time of the call, since an earlier reaction may have disabled or
    // destroyed this one.
    for (const Handle<Component>& listener : listeners)
        if (Component* component = listener.Get(); component && component->live_ && !component->destroyRequested_)
            call(*component);
}

Engine::PlacementObserverId Engine::AddPlacementObserver(PlacementObserver observer)
{
    placementObservers_.emplace_back(nextPlacementObserverId_, std::move(observer));
    return nextPlacementObserverId_++;
}

void Engine::RemovePlacementObserver(PlacementObserverId id)
{
    std::erase_if(placementObservers_, [id](const auto& entry) { return entry.first == id; });
}

void Engine::NotifyAppPause(bool paused)
{
    NotifyAll([paused](Component& component) { component.OnAppPause(paused); });
    // Saved after the components have reacted, so settings they write in OnAppPause are included.
    if (paused) settings_->SaveAndCheckpoint();
}

void Engine::NotifyAppFocus(bool focused)
{
    NotifyAll([focused](Component& component) { component.OnAppFocus(focused); });
}

// ---- the frame -------------------------------------------------------------------------

// The apply point: still under the lock, so what these calls ask waits for the next one.
void Engine::ApplyStructuralChanges()
{
    // Destruction leaves null entries in the walks and the object list, so both compactions come
    // after it. No walk is running at this point, which CompactWalks needs.
    DestroyPending();
    CompactWalks();
    CompactObjects();
    scenes_->ProcessPendingLoads();
}

void Engine::Tick(float seconds)
{
    if (inFrame_) {
        ZORVIKON_DEBUG_ASSERT(false, "a frame was started inside a frame");
        Log::Error("A frame was started inside a frame; it is skipped.");
        return;
    }
    // A NaN, infinite or negative time still gives a full frame, only with no time passed.
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    RunningScope running(*this);
    LockScope lock(*this);
    inFrame_ = true;
    time_.BeginFrame(seconds);
    timers_.BeginFrame(time_.GameTime(), time_.RealTime());

    if (!startHooksDone_) {
        startHooksDone_ = true;
        for (auto& hook : startHooks_) hook();
    }
    // Run twice a frame: here, so a component gets OnFirstFrame ahead of its first OnFixedStep,
    // and again after Input, so one enabled by a fixed step or input gets it ahead of its first
    // OnFrame.
    RunFirstFrameCalls();
    RunFixedSteps(time_.DeltaTime());
    RunPhase(FramePhase::Input);
    RunFirstFrameCalls();
    Walk(Component::FrameHook, [](Component& component) { component.OnFrame(); });
    routines_.ResumeFrame();
    calls_.Run(time_.GameTime());
    timers_.Advance(time_.GameTime(), time_.RealTime());
    RunPhase(FramePhase::Frame);
    RunPhase(FramePhase::Animation);
    Walk(Component::LateFrameHook, [](Component& component) { component.OnLateFrame(); });
    RunPhase(FramePhase::LateFrame);
    RunPhase(FramePhase::Camera);
    RunPhase(FramePhase::Audio);
    RunPhase(FramePhase::Draw);
    routines_.ResumeEndOfFrame();
    timers_.RunEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    ApplyStructuralChanges();
    // Comes last, so that settings written by an OnDestroyed at the apply point are in this
    // frame's save.
    settings_->Save();
    inFrame_ = false;
}

}  // namespace Zorvikon
