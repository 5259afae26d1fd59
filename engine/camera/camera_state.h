// What a virtual camera works out each frame, stage by stage: the lens, the raw pose (where
// the camera stands and how it is turned) and the corrections laid over it (noise), which
// the raw pose does not keep from one frame to the next.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zorvikon {

// The stages of a virtual camera's pipeline, in the order they run.
enum class CameraStage { Body, Aim, Noise };
inline constexpr CameraStage kCameraStages[] = {CameraStage::Body, CameraStage::Aim, CameraStage::Noise};

struct Lens {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

struct CameraState {
    Lens lens;
    glm::vec3 rawPosition{0.0f};
    glm::quat rawOrientation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 positionCorrection{0.0f};  // world space
    glm::quat orientationCorrection{1.0f, 0.0f, 0.0f, 0.0f};  // turns the raw orientation further

    glm::vec3 FinalPosition() const { return rawPosition + positionCorrection; }
    glm::quat FinalOrientation() const { return rawOrientation * orientationCorrection; }
};

// What a stage knows of the frame: its game time, and whether the camera was live in the
// frame before (a camera that just went live has nothing to ease from, so stages cut).
struct CameraFrame {
    float deltaTime = 0.0f;
    bool continuing = false;
};

}  // namespace Zorvikon
