#include "game/boot_scene.h"

#include <string>

#include "engine/engine.h"
#include "game/glowpost_flow.h"
#include "game/load_screen.h"
#include "scenes/behaviour_scene_loader.h"
#include "scenes/manager_scene.h"
#include "scenes/view_manager_scene_slider_progress.h"

namespace Zorvikon::Glowpost {

void BuildBootScene(Engine& engine, float bootSeconds)
{
    Engine::BuildScope build(engine);
    auto& manager = engine.CreateObject("Scene Manager").AddComponent<Manager_Scene>();
    manager._sceneSequences = {
        SceneSequence{"First Level", true, {std::string(kTutorialScene)}},
        SceneSequence{"Game", false, {std::string(kGameScene)}},
    };
    manager._currentMenuSceneName = std::string(kMenuScene);
    manager._loadScreenTemplate = LoadScreenTemplate();

    auto& loader = engine.CreateObject("Boot Loader").AddComponent<Behaviour_SceneLoader>();
    loader.loadOnStart = true;
    loader._useSceneManager = true;
    loader.loadDelay = bootSeconds;

    // Until the manager's own load screen comes, the splash stands in for it: its slider
    // waits on the boot loader, which hands the load to the manager.
    Handle<View_ManagerSceneSliderProgress> slider = BuildLoadScreen(engine, engine.CreateObject("Splash"));
    slider->_customSceneLoader = loader;
}

}  // namespace Zorvikon::Glowpost
