/*
 * Starts scene loads as routines on this component and keeps the latest accepted operation in
 * _asyncLoad. A load by build index waits loadDelay inside its routine, while a restart asks the
 * engine at once. When the scene manager is to decide, the delay goes into CallLater instead.
 */
#include "scenes/behaviour_scene_loader.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "scenes/manager_scene.h"
#include "scenes/scene_loop.h"

namespace Zorvikon {
namespace {

// A delay that is not a number or below zero would never end or end at once unnoticed.
float Delay(float seconds, const Component& loader)
{
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    Log::Warning("The scene loader on `" + loader.object().Name() + "` has no valid load delay; it loads without one.");
    return 0.0f;
}

}  // namespace

void Behaviour_SceneLoader::OnEnabled()
{
    // Set before the loadOnStart check, because LoopContinueScene needs the bound even on a loader
    // that starts nothing by itself. A build of 5 scenes gives 4.
    maxSceneId = engine().scenes().SceneCount() - 1;
    if (!loadOnStart) return;
    if (_useSceneManager)
        CallLater("LoadSceneManagerCurrentScene", Delay(loadDelay, *this), [this] { LoadSceneManagerCurrentScene(); });
    else
        LoadSceneNew(sceneId);
}

void Behaviour_SceneLoader::LoadSceneNew(int id) { StartRoutine(LoadSceneAsync(id)); }

void Behaviour_SceneLoader::LoopContinueScene()
{
    // loadDelay counts only without a manager, where the callback runs LoadSceneNew; a live
    // manager uses its own timing.
    ContinueSceneLoop(engine(), maxSceneId, [this](int buildIndex) { LoadSceneNew(buildIndex); });
}

void Behaviour_SceneLoader::RestartCurrentScene() { StartRoutine(RestartSceneAsync()); }

void Behaviour_SceneLoader::LoadSceneManagerCurrentScene()
{
    if (Manager_Scene* manager = Manager_Scene::instance.Get(*this)) manager->GoToCurrentScene();
}

void Behaviour_SceneLoader::CompleteCurrentSceneOnManager()
{
    if (Manager_Scene* manager = Manager_Scene::instance.Get(*this)) manager->CompleteCurrentScene();
}

Routine Behaviour_SceneLoader::LoadSceneAsync(int id)
{
    co_await WaitSeconds(Delay(loadDelay, *this));
    std::shared_ptr<AsyncOperation> load = engine().scenes().LoadSceneAsync(id);
    // Refused (outside the build): the engine said why, and there is nothing to wait for.
    if (!load) co_return;
    // Stored only once the load is accepted, so a refused one leaves the previous operation
    // readable.
    _asyncLoad = load;
    co_await WaitFor(load);
}

Routine Behaviour_SceneLoader::RestartSceneAsync()
{
    std::shared_ptr<AsyncOperation> load = engine().scenes().LoadSceneAsync(engine().scenes().ActiveScene().Name());
    if (!load) co_return;
    _asyncLoad = load;
    co_await WaitFor(load);
}

}  // namespace Zorvikon
