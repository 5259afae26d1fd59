// The rotation that turns +z (forward) along a direction and +y (up) as near to `up` as
// that allows. None for a direction with no length; an up along the direction is replaced
// by another, so the answer is always a rotation.
#pragma once

#include <cmath>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zorvikon {

inline std::optional<glm::quat> LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f})
{
    const float length = glm::length(forward);
    if (!(length > 1e-6f) || !std::isfinite(length)) return std::nullopt;
    const glm::vec3 direction = forward / length;
    glm::vec3 right = glm::cross(up, direction);
    if (!(glm::length(right) > 1e-6f)) {
        // Looking straight along `up`: any up across the direction will do; keep it steady.
        const glm::vec3 across = std::abs(direction.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        right = glm::cross(across, direction);
    }
    right = glm::normalize(right);
    const glm::mat3 basis(right, glm::cross(direction, right), direction);
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace Zorvikon
