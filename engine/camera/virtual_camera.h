// Virtual cameras: each one is a way to film the scene (a lens, targets to follow and look
// at, and a pipeline of stages); the brain on the real camera films through the live one
// of highest priority.
//
// Each frame the live virtual camera chosen by a brain starts from its own transform and
// lens, then runs its stages in order (body: where it stands; aim: where it looks; noise:
// shake laid over both), each an optional component on the same object; after each stage
// (present or not) every enabled extension on the object may change the state. The raw
// pose it ends with becomes its transform, so it sits where it films from.
//
//   auto& shot = object.AddComponent<VirtualCamera>();
//   shot.priority = 10;
//   shot.follow = &player;
//   object.AddComponent<VirtualCameraBody>().followOffset = {0, 6, -8};
//   object.AddComponent<VirtualCameraAim>();    // looks at `lookAt`
//
// Live: enabled on an active object. Without a brain (see camera_brain.h) nothing films.
#pragma once

#include <cstdint>

#include "engine/camera/camera_state.h"
#include "engine/component.h"

namespace Zorvikon {

class VirtualCamera;
class VirtualCameraNoise;

// A stage of the pipeline, as a component beside its virtual camera. The first enabled one
// of each kind runs.
class VirtualCameraStage : public Component {
public:
    virtual CameraStage Stage() const = 0;
    virtual void Mutate(const VirtualCamera& camera, CameraState& state, const CameraFrame& frame) = 0;
};

// Called after every stage with the state as that stage left it, while enabled.
class VirtualCameraExtension : public Component {
public:
    virtual void PostStage(const VirtualCamera& camera, CameraStage stage, CameraState& state,
                           const CameraFrame& frame) = 0;
};

class VirtualCamera : public Component {
public:
    int priority = 10;
    Handle<Object> follow;  // what the body stage keeps its offset to
    Handle<Object> lookAt;  // what the aim stage turns to
    Lens lens;

    // The enabled noise stage on this object, if any.
    VirtualCameraNoise* Noise() const;
    // The state of the last time it filmed.
    const CameraState& State() const { return state_; }

    // Runs the pipeline, once a frame: a second call in the same frame (a second brain)
    // hands back the same state. `frame.continuing` false makes every stage cut.
    const CameraState& Evaluate(const CameraFrame& frame);

    // The order live cameras were enabled in, so that among equals the latest wins.
    std::uint64_t LiveSince() const { return liveSince_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    VirtualCameraStage* StageOf(CameraStage stage) const;

    CameraState state_;
    std::uint64_t liveSince_ = 0;
    std::int64_t evaluatedFrame_ = -1;
};

}  // namespace Zorvikon
