/*
 * Hands the chosen camera, duration and strength to the virtual camera extension, on request or on
 * enabling.
 */
#include "movement/behaviour_camera_shake.h"

#include "core/extensions.h"
#include "engine/camera/virtual_camera.h"

namespace Zorvikon {

void Behaviour_CameraShake::OnEnabled()
{
    if (_playOnEnable) Shake();
}

void Behaviour_CameraShake::Shake() { Extension_VirtualCamera::Shake(_virtualCamera.Get(), _shakeTime, _shakeAmount); }

}  // namespace Zorvikon
