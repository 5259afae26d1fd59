// Recorded poses: per transform, its world positions, local scales and world rotations, one
// sample per physics step.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zorvikon::GhostRecorder {

struct TransformData {
    std::vector<glm::vec3> position;
    std::vector<glm::vec3> scale;
    std::vector<glm::quat> rotation;

    void ErasePosition() { position = {}; }
    void EraseScale() { scale = {}; }
    void EraseRotation() { rotation = {}; }
};

// Entry i belongs to the i-th transform of the recorded hierarchy.
struct Data_TransformRecord {
    std::vector<TransformData> transforms;

    void EraseAllData() { transforms = {}; }
    void AddTransform(std::size_t qtt) { transforms.resize(transforms.size() + qtt); }
};

}  // namespace Zorvikon::GhostRecorder
