/*
 * Keeps scene builders in registration order and replaces the active scene by tearing it down and
 * running the chosen builder. Loads by name resolve to a build index and take the indexed path.
 * Plain loads asked under the engine lock share one queue with async loads, which
 * ProcessPendingLoads works through in request order.
 */
#include "engine/scene.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {

std::vector<Object*> Scene::RootObjects() const { return engine_.RootObjectsOf(*this); }

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(new Scene(engine, "Untitled", -1)),
      survivors_(new Scene(engine, "Survivors", -1))
{
}

SceneManager::~SceneManager() = default;

int SceneManager::Register(std::string name, SceneBuilder builder)
{
    entries_.push_back({std::move(name), std::move(builder)});
    return SceneCount() - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) const
{
    // With duplicate names the first one registered wins; later ones are reachable by index only.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::Valid(int buildIndex) const
{
    if (buildIndex >= 0 && buildIndex < SceneCount()) return true;
    Log::Error("There is no scene with build index " + std::to_string(buildIndex) + "; nothing is loaded.");
    return false;
}

bool SceneManager::LoadScene(std::string_view name)
{
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("There is no scene named \"" + std::string(name) + "\"; nothing is loaded.");
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex)
{
    if (!Valid(buildIndex)) return false;
    if (engine_.IsLocked())
        pending_.push_back({buildIndex, nullptr});
    else
        Load(buildIndex);
    // True means the request was accepted; the load itself may still be queued.
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name)
{
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("There is no scene named \"" + std::string(name) + "\"; nothing is loaded.");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex)
{
    if (!Valid(buildIndex)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({buildIndex, operation});
    return operation;
}

void SceneManager::Load(int buildIndex)
{
    Engine::RunningScope running(engine_);
    // Loads asked by the teardown, the builder or the components' first calls are queued.
    Engine::LockScope lock(engine_);
    engine_.RunBeforeFirstSceneHooks();
    engine_.TearDown(*active_);
    const Entry& entry = entries_[static_cast<std::size_t>(buildIndex)];
    // The old scene goes only after its teardown has used it, and the new one is in place before
    // the builder runs, so ActiveScene() already names the scene being built.
    active_.reset(new Scene(engine_, entry.name, buildIndex));
    {
        // This scope closes before sceneLoaded is raised, so listeners run after the build has
        // ended.
        Engine::BuildScope build(engine_);
        if (entry.builder) entry.builder(engine_);
    }
    sceneLoaded.Raise(*active_, LoadSceneMode::Single);
}

void SceneManager::ProcessPendingLoads()
{
    // The queue is emptied first, so requests made during a load, and async loads put back below,
    // wait for the next call instead of growing the list being walked.
    for (PendingLoad& load : std::exchange(pending_, {})) {
        // With async A then plain B queued, the first pass marks A ready and loads B; the next
        // loads A over B and completes it.
        if (load.operation && !load.ready) {
            load.ready = true;
            load.operation->SetProgress(0.9f);
            pending_.push_back(std::move(load));
            continue;
        }
        Load(load.buildIndex);
        if (load.operation) load.operation->Complete();
    }
}

}  // namespace Zorvikon
