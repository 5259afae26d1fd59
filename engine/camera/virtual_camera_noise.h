// The noise stage: shakes the virtual camera with smooth Perlin noise, laid over its pose as
// a correction (so the next frame starts from the steady pose). Each of six channels
// (moves along the camera's right, up and forward, in world units; turns about its right,
// up and forward, in degrees) follows its own noise at its amplitude and frequency, all
// scaled by the two gains: `amplitudeGain` how far (0: still), `frequencyGain` how fast
// (0: frozen where it is).
//
//   noise.amplitudeGain = 2.0f;   // twice as far; Extension_VirtualCamera::Shake sets this
#pragma once

#include <array>

#include "engine/camera/virtual_camera.h"

namespace Zorvikon {

struct NoiseChannel {
    float amplitude = 0.0f;
    float frequency = 1.0f;  // about this many swings a second at frequency gain 1
};

struct NoiseProfile {
    std::array<NoiseChannel, 3> position;  // right, up, forward
    std::array<NoiseChannel, 3> rotation;  // pitch, yaw, roll

    // A hand-held feel: a few centimetres and about a degree at gain 1.
    static NoiseProfile Handheld();
};

class VirtualCameraNoise : public VirtualCameraStage {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    NoiseProfile profile = NoiseProfile::Handheld();

    CameraStage Stage() const override { return CameraStage::Noise; }
    void Mutate(const VirtualCamera& camera, CameraState& state, const CameraFrame& frame) override;

    // How far along its noise it has come: game seconds times the frequency gain.
    float NoiseTime() const { return noiseTime_; }

private:
    float noiseTime_ = 0.0f;
};

}  // namespace Zorvikon
