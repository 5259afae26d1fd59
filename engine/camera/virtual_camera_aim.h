// The aim stage: turns the virtual camera to look at its look-at target (plus an offset),
// keeping world up as up, easing the turn with `damping` seconds (see the body stage). Without
// a target, or with the target where the camera stands, the camera keeps its turn.
#pragma once

#include "engine/camera/virtual_camera.h"

namespace Zorvikon {

class VirtualCameraAim : public VirtualCameraStage {
public:
    glm::vec3 trackedObjectOffset{0.0f};
    float damping = 0.0f;

    CameraStage Stage() const override { return CameraStage::Aim; }
    void Mutate(const VirtualCamera& camera, CameraState& state, const CameraFrame& frame) override;
};

}  // namespace Zorvikon
