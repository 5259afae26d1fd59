/*
 * Keeps the list of live cameras up to date as cameras are enabled and disabled, and works out a
 * live camera's state for the frame. Evaluate starts from the transform, passes one shared state
 * through the stages and extensions, then writes the raw pose back for the next frame.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>

#include "engine/camera/camera_phase.h"
#include "engine/camera/virtual_camera_noise.h"
#include "engine/engine.h"

namespace Zorvikon {

void VirtualCamera::OnEnabled()
{
    CameraPhase& phase = CameraPhase::Of(engine());
    // Serials only grow, so a camera that is enabled again counts as the latest among equals.
    liveSince_ = phase.nextLiveSerial_++;
    phase.live_.push_back(this);
}

void VirtualCamera::OnDisabled() { std::erase(CameraPhase::Of(engine()).live_, this); }

VirtualCameraNoise* VirtualCamera::Noise() const
{
    for (VirtualCameraNoise* noise : object().GetComponents<VirtualCameraNoise>())
        if (noise->IsActiveAndEnabled()) return noise;
    return nullptr;
}

VirtualCameraStage* VirtualCamera::StageOf(CameraStage stage) const
{
    for (VirtualCameraStage* candidate : object().GetComponents<VirtualCameraStage>())
        if (candidate->IsActiveAndEnabled() && candidate->Stage() == stage) return candidate;
    return nullptr;
}

const CameraState& VirtualCamera::Evaluate(const CameraFrame& frame)
{
    const std::int64_t now = engine().time().FrameCount();
    if (evaluatedFrame_ == now) return state_;
    // Marked before the stages run, so a nested call returns the state so far instead of
    // recursing.
    evaluatedFrame_ = now;

    // Clearing drops last frame's corrections; otherwise shake would pile up.
    state_ = {};
    state_.lens = lens;
    state_.rawPosition = transform().Position();
    state_.rawOrientation = transform().Rotation();
    const std::vector<VirtualCameraExtension*> extensions = object().GetComponents<VirtualCameraExtension>();
    for (CameraStage stage : kCameraStages) {
        if (VirtualCameraStage* step = StageOf(stage)) step->Mutate(*this, state_, frame);
        for (VirtualCameraExtension* extension : extensions)
            if (extension->IsActiveAndEnabled())
                extension->PostStage(*this, stage, state_, frame);
    }
    // It sits where it films from, which is also where the next frame eases from.
    if (transform().Position() != state_.rawPosition) transform().SetPosition(state_.rawPosition);
    if (transform().Rotation() != state_.rawOrientation) transform().SetRotation(state_.rawOrientation);
    return state_;
}

}  // namespace Zorvikon
