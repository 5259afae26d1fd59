// Pins axes of a virtual camera's position to 0: after the body stage of its pipeline, each
// locked axis of the raw position becomes 0 (not the value it started at), while enabled.
// It sits on the virtual camera's object.
#pragma once

#include "engine/camera/virtual_camera.h"

namespace Zorvikon {

class VirtualCameraAxisLock : public VirtualCameraExtension {
public:
    bool _lockX = false;
    bool _lockY = false;
    bool _lockZ = false;

    void PostStage(const VirtualCamera& camera, CameraStage stage, CameraState& state, const CameraFrame& frame) override;
};

}  // namespace Zorvikon
