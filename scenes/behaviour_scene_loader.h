// A small loader placed in scenes (a boot scene, a win screen, a restart button): loads a
// scene by build index after a delay, restarts the active scene, or hands the decision to the
// scene manager when one lives. It never shows a load screen of its own.
#pragma once

#include <memory>

#include "engine/async_operation.h"
#include "engine/component.h"

namespace Zorvikon {

class Behaviour_SceneLoader : public Component {
public:
    // Authored.
    bool loadOnStart = false;        // load each time the component is enabled
    bool _useSceneManager = false;   // with loadOnStart: the scene manager's current scene
    int maxSceneId = 2;              // replaced on every enable by the last build index
    int sceneId = 0;                 // what loadOnStart loads without the scene manager
    float loadDelay = 0.0f;          // game seconds before a load by build index

    // The last load this component started; empty before the first.
    const std::shared_ptr<AsyncOperation>& asyncLoad() const { return _asyncLoad; }

    void LoadSceneNew(int id);
    // The scene manager's next scene when one lives; otherwise the next build index after
    // loadDelay, index 1 after the last (the loop leaves out index 0).
    void LoopContinueScene();
    // Reloads the active scene by its name at once.
    void RestartCurrentScene();
    // Both do nothing without a scene manager.
    void LoadSceneManagerCurrentScene();
    void CompleteCurrentSceneOnManager();

protected:
    void OnEnabled() override;

private:
    Routine LoadSceneAsync(int id);
    Routine RestartSceneAsync();

    std::shared_ptr<AsyncOperation> _asyncLoad;
};

}  // namespace Zorvikon
