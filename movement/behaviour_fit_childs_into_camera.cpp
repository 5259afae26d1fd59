/*
 * Tests the objects below this one against the camera's view and widens that view over several
 * frames while one of them is outside. TryToZoomOut settles the camera and starts the ZoomOut
 * routine, which alternates Widen with a new test until all fit, the camera is gone or Widen
 * refuses.
 */
#include "movement/behaviour_fit_childs_into_camera.h"

#include "core/extensions.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {
namespace {

bool AnyOutside(const Object& parent, const Camera& camera)
{
    // Searches depth first and stops at the first object outside; the parent itself is not tested,
    // and no children means nothing is outside.
    for (const Object* child : parent.Children())
        if (Extension_Transform::IsOutOfCamera(child->transform(), camera) || AnyOutside(*child, camera)) return true;
    return false;
}

}  // namespace

void Behaviour_FitChildsIntoCamera::TryToZoomOut()
{
    if (!_camera) _camera = Camera::Main(engine());
    const Camera* camera = _camera.Get();
    if (!camera) {
        Log::Warning("\"" + object().Name() + "\" has no camera to fit its children into.");
        return;
    }
    // One widening at a time: asked again while it runs, the running one goes on.
    if (engine().routines().IsRunning(zooming_)) return;
    if (AnyChildOutside(*camera)) zooming_ = StartRoutine(ZoomOut());
}

bool Behaviour_FitChildsIntoCamera::AnyChildOutside(const Camera& camera) const { return AnyOutside(object(), camera); }

Routine Behaviour_FitChildsIntoCamera::ZoomOut()
{
    do {
        // Fetched anew on each pass, since the camera may be destroyed during the wait.
        Camera* camera = _camera.Get();
        if (!camera || !Widen(*camera)) co_return;
        co_await WaitEndOfFrame();
    } while (_camera && AnyChildOutside(*_camera.Get()));
}

bool Behaviour_FitChildsIntoCamera::Widen(Camera& camera)
{
    if (_mode != ZoomOutMode::FOV) return false;
    VirtualCamera* virtualCamera = _vCam.Get();
    float& fieldOfView = virtualCamera ? virtualCamera->lens.fieldOfView : camera.fieldOfView;
    // Tests the widened value before writing it: 178 may become 179, but 178.5 stays. Written as a
    // negation, it also stops on a value that is not a number.
    if (!(fieldOfView + 1.0f <= kWidestFieldOfView)) {
        Log::Warning("The children of \"" + object().Name() + "\" do not fit in the view even at " +
                     std::to_string(static_cast<int>(kWidestFieldOfView)) + " degrees; it stops widening.");
        return false;
    }
    fieldOfView += 1.0f;
    return true;
}

}  // namespace Zorvikon
