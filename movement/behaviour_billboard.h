// Keeps its object turned the way the camera faces (forward along the camera's forward, up
// along its up), so a flat sign reads square-on from anywhere. It turns in the camera step
// of each frame, after the cameras were placed, so it matches the camera that frame draws.
// With `useMainCamera` the main camera of its first frame is the one.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Camera;

class Behaviour_Billboard : public Component {
public:
    bool useMainCamera = true;
    Handle<Camera> m_Camera;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void Face();
};

}  // namespace Zorvikon
