/*
 * Overwrites the locked axes only when the body stage reports, so a change another stage makes
 * afterwards is not pinned.
 */
#include "movement/virtual_camera_axis_lock.h"

namespace Zorvikon {

void VirtualCameraAxisLock::PostStage(const VirtualCamera& /*camera*/, CameraStage stage, CameraState& state,
                                      const CameraFrame& /*frame*/)
{
    if (stage != CameraStage::Body) return;
    if (_lockX) state.rawPosition.x = 0.0f;
    if (_lockY) state.rawPosition.y = 0.0f;
    if (_lockZ) state.rawPosition.z = 0.0f;
}

}  // namespace Zorvikon
