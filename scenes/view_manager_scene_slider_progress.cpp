/*
 * Copies a load's progress into the slider on its own object each frame, from a source chosen on
 * the first frame.
 */
#include "scenes/view_manager_scene_slider_progress.h"

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "scenes/behaviour_scene_loader.h"
#include "scenes/manager_scene.h"

namespace Zorvikon {

void View_ManagerSceneSliderProgress::OnCreated() { _slider = GetComponent<Slider>(); }

void View_ManagerSceneSliderProgress::OnFirstFrame()
{
    // Remembered as a flag, so a loader that dies later leaves the slider at its last value
    // instead of switching it to the manager's load.
    _followsLoader = _customSceneLoader.IsAlive();
    if (_followsLoader) return;
    const Manager_Scene* manager = Manager_Scene::instance.Get(*this);
    // Removes the whole object, not just this component.
    if (!manager || !manager->asyncLoad() || manager->asyncLoad()->IsDone()) engine().Destroy(object());
}

void View_ManagerSceneSliderProgress::OnFrame()
{
    Slider* slider = _slider.Get();
    if (!slider) return;
    const AsyncOperation* load = nullptr;
    if (_followsLoader) {
        if (const Behaviour_SceneLoader* loader = _customSceneLoader.Get()) load = loader->asyncLoad().get();
    } else if (const Manager_Scene* manager = Manager_Scene::instance.Get(*this)) {
        load = manager->asyncLoad().get();
    }
    if (load) slider->SetValue(load->Progress());
}

}  // namespace Zorvikon
