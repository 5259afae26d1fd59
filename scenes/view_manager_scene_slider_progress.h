// A slider following the progress of a running load: the scene manager's, or that of a
// chosen scene loader. Part of the load screen; without a load to follow it removes itself.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Behaviour_SceneLoader;
class Slider;

class View_ManagerSceneSliderProgress : public Component {
public:
    Handle<Behaviour_SceneLoader> _customSceneLoader;  // authored, optional

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Handle<Slider> _slider;
    bool _followsLoader = false;  // decided on the first frame
};

}  // namespace Zorvikon
