/*
 * Drives the camera on the same object from whichever virtual camera the camera phase ranks
 * highest. Enabling and disabling add the brain to and remove it from the phase's list, and the
 * phase calls Film for the brains on it. Film remembers its last choice, so that it can tell the
 * chosen virtual camera whether this frame continues the previous one.
 */
#include "engine/camera/camera_brain.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/camera_phase.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {

void CameraBrain::OnEnabled() { CameraPhase::Of(engine()).brains_.push_back(this); }

void CameraBrain::OnDisabled()
{
    std::erase(CameraPhase::Of(engine()).brains_, this);
    active_.Reset();
}

void CameraBrain::OnFirstFrame()
{
    if (!GetComponent<Camera>())
        Log::Warning("The camera brain on \"" + object().Name() + "\" has no camera beside it; it films nothing.");
    if (!CameraPhase::Of(engine()).Installed())
        Log::Warning("The camera brain on \"" + object().Name() +
                     "\" is in a session without the camera step; it films nothing.");
}

void CameraBrain::Film()
{
    Camera* camera = GetComponent<Camera>();
    VirtualCamera* chosen = CameraPhase::Of(engine()).Highest();
    if (!camera || !chosen) {
        active_.Reset();
        return;
    }
    // The same virtual camera with a different live serial counts as a cut too, so the pointer
    // alone does not decide.
    const bool continuing = active_.Get() == chosen && activeSince_ == chosen->LiveSince();
    active_ = chosen;
    activeSince_ = chosen->LiveSince();
    const CameraState& state = chosen->Evaluate({engine().time().DeltaTime(), continuing});
    const glm::vec3 position = state.FinalPosition();
    const glm::quat rotation = state.FinalOrientation();
    // Only a real change moves it, so a still camera leaves the physics world alone.
    if (camera->transform().Position() != position) camera->transform().SetPosition(position);
    if (camera->transform().Rotation() != rotation) camera->transform().SetRotation(rotation);
    // The lens is copied on every Film, overwriting values set directly on the camera.
    camera->fieldOfView = state.lens.fieldOfView;
    camera->nearClipPlane = state.lens.nearClipPlane;
    camera->farClipPlane = state.lens.farClipPlane;
}

}  // namespace Zorvikon
