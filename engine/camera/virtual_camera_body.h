// The body stage: keeps the virtual camera at an offset from its follow target, easing
// after it. Each axis closes its gap with its own damping: the number of seconds after
// which only a hundredth of a gap is left (0: at once). Without a follow target the camera
// stays where it is.
#pragma once

#include "engine/camera/virtual_camera.h"

namespace Zorvikon {

class VirtualCameraBody : public VirtualCameraStage {
public:
    enum class OffsetSpace {
        World,   // the offset keeps its world direction
        Target,  // the offset turns with the target
    };

    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    glm::vec3 damping{1.0f, 1.0f, 1.0f};
    OffsetSpace space = OffsetSpace::World;

    CameraStage Stage() const override { return CameraStage::Body; }
    void Mutate(const VirtualCamera& camera, CameraState& state, const CameraFrame& frame) override;
};

// The share of a gap left after `seconds` with that damping (see above): 0 without damping
// or without a previous frame to ease from, 1 when no time passed.
float RemainingGap(float damping, float seconds, bool continuing);

}  // namespace Zorvikon
