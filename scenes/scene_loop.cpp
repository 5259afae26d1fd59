/*
 * Picks the scene that follows the active one: a live scene manager takes the whole decision,
 * otherwise the next build index is worked out and passed to the caller's loadIndex.
 */
#include "scenes/scene_loop.h"

#include "engine/engine.h"
#include "scenes/manager_scene.h"

namespace Zorvikon {

// With lastIndex 4, index 3 leads to 4 and 4 leads to 1.
int NextLoopSceneIndex(int activeIndex, int lastIndex) { return activeIndex == lastIndex ? 1 : activeIndex + 1; }

void ContinueSceneLoop(Engine& engine, int lastIndex, const std::function<void(int buildIndex)>& loadIndex)
{
    if (Manager_Scene* manager = Manager_Scene::instance.Get(engine)) {
        manager->GoToNextScene();
        return;
    }
    loadIndex(NextLoopSceneIndex(engine.scenes().ActiveScene().BuildIndex(), lastIndex));
}

void ContinueSceneLoop(Engine& engine)
{
    ContinueSceneLoop(engine, engine.scenes().SceneCount() - 1,
                      [&engine](int buildIndex) { engine.scenes().LoadSceneAsync(buildIndex); });
}

}  // namespace Zorvikon
