/*
 * Copies the camera's facing onto the object from a callback of the camera step. The subscription
 * lasts from enabling to disabling.
 */
#include "movement/behaviour_billboard.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_phase.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/look_rotation.h"

namespace Zorvikon {

void Behaviour_Billboard::OnEnabled() { CameraPhase::Of(engine()).OnCamerasPlaced().Subscribe({this, &Behaviour_Billboard::Face}); }

void Behaviour_Billboard::OnDisabled()
{
    CameraPhase::Of(engine()).OnCamerasPlaced().Unsubscribe({this, &Behaviour_Billboard::Face});
}

void Behaviour_Billboard::OnFirstFrame()
{
    // Looked up once and written over any camera already set, so a later change of main camera is
    // not followed.
    if (useMainCamera) m_Camera = Camera::Main(engine());
    if (!CameraPhase::Of(engine()).Installed())
        Log::Warning("The billboard \"" + object().Name() + "\" is in a session without the camera step; it never turns.");
}

void Behaviour_Billboard::Face()
{
    const Camera* camera = m_Camera.Get();
    if (!camera) return;
    const Transform& eye = camera->transform();
    // When LookRotation gives no rotation the object keeps its turn, and an equal rotation is not
    // written again.
    if (const std::optional<glm::quat> rotation = LookRotation(eye.Forward(), eye.Up());
        rotation && *rotation != transform().Rotation())
        transform().SetRotation(*rotation);
}

}  // namespace Zorvikon
