// Widens a camera's view on its first frame until every object below this one (inactive
// ones included) is in the picture: a degree a frame, on the virtual camera's lens when
// `_vCam` is set, else on the camera itself (`_camera`, or the main camera when unset).
//
// In the picture means inside the viewport (0 to 1 on both axes) and in front of the camera.
// An object that no widening can bring in (behind the camera) stops it at 179 degrees, with
// a warning, since a wider view is no view at all.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Camera;
class VirtualCamera;

enum class ZoomOutMode { FOV = 0 };

class Behaviour_FitChildsIntoCamera : public Component {
public:
    static constexpr float kWidestFieldOfView = 179.0f;

    ZoomOutMode _mode = ZoomOutMode::FOV;
    Handle<Camera> _camera;
    Handle<VirtualCamera> _vCam;

    void TryToZoomOut();

protected:
    void OnFirstFrame() override { TryToZoomOut(); }

private:
    Routine ZoomOut();
    bool AnyChildOutside(const Camera& camera) const;
    // One degree wider; false when it may not widen any more.
    bool Widen(Camera& camera);

    RoutineId zooming_ = 0;
};

}  // namespace Zorvikon
