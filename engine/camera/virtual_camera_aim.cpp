/*
 * Turns the raw orientation towards the target, measured from the position the body stage has
 * already set this frame.
 */
#include "engine/camera/virtual_camera_aim.h"

#include "engine/camera/virtual_camera_body.h"
#include "engine/look_rotation.h"
#include "engine/object.h"

namespace Zorvikon {

void VirtualCameraAim::Mutate(const VirtualCamera& camera, CameraState& state, const CameraFrame& frame)
{
    const Object* target = camera.lookAt.Get();
    if (!target) return;
    const glm::vec3 point = target->transform().Position() + trackedObjectOffset;
    const std::optional<glm::quat> wanted = LookRotation(point - state.rawPosition);
    if (!wanted) return;
    const float left = RemainingGap(damping, frame.deltaTime, frame.continuing);
    // `left` weighs the old turn: at 0.1, a camera 90 degrees off ends 9 degrees off.
    state.rawOrientation = glm::normalize(glm::slerp(*wanted, state.rawOrientation, left));
}

}  // namespace Zorvikon
