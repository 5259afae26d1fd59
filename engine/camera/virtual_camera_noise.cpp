/*
 * Samples six Perlin channels along one running time and adds the result to the state's
 * corrections, leaving the raw pose untouched.
 */
#include "engine/camera/virtual_camera_noise.h"

#include <cmath>

#include <glm/gtc/noise.hpp>

namespace Zorvikon {
namespace {

// Where on the noise plane each channel runs, so no two channels swing together.
constexpr std::array<float, 6> kChannelRows = {0.37f, 7.71f, 15.13f, 23.59f, 31.07f, 39.83f};

float Sample(const NoiseChannel& channel, float time, float row)
{
    if (channel.amplitude == 0.0f) return 0.0f;
    return channel.amplitude * glm::perlin(glm::vec2(time * channel.frequency, row));
}

bool Finite(float value) { return std::isfinite(value); }

}  // namespace

NoiseProfile NoiseProfile::Handheld()
{
    NoiseProfile profile;
    profile.position = {NoiseChannel{0.04f, 0.9f}, NoiseChannel{0.04f, 1.1f}, NoiseChannel{0.02f, 0.7f}};
    profile.rotation = {NoiseChannel{0.8f, 0.8f}, NoiseChannel{0.8f, 0.6f}, NoiseChannel{0.4f, 0.5f}};
    return profile;
}

void VirtualCameraNoise::Mutate(const VirtualCamera& /*camera*/, CameraState& state, const CameraFrame& frame)
{
    // Summing scaled steps lets the frequency gain change without a jump in the noise. A
    // non-finite gain is skipped because it would spoil the total for good. Time runs on even
    // while the amplitude gain is 0.
    if (frame.deltaTime > 0.0f && Finite(frequencyGain)) noiseTime_ += frame.deltaTime * frequencyGain;
    if (!Finite(amplitudeGain) || amplitudeGain == 0.0f) return;
    glm::vec3 move{0.0f};
    glm::vec3 turn{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        const auto i = static_cast<std::size_t>(axis);
        move[axis] = Sample(profile.position[i], noiseTime_, kChannelRows[i]) * amplitudeGain;
        turn[axis] = Sample(profile.rotation[i], noiseTime_, kChannelRows[i + 3]) * amplitudeGain;
    }
    // The move is along the camera's own axes, so the raw orientation, already aimed by now,
    // carries it into world space.
    state.positionCorrection += state.rawOrientation * move;
    // Multiplied on the right, the turn is about the camera's axes, not the world's.
    state.orientationCorrection = state.orientationCorrection * glm::quat(glm::radians(turn));
}

}  // namespace Zorvikon
