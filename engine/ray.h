// A half line in world space: an origin and a direction of length one.
#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace Zorvikon {

struct Ray {
    Ray() = default;
    // The direction is normalised; a zero or non-finite one leaves the ray pointing nowhere
    // (direction zero), which every query treats as hitting nothing.
    Ray(glm::vec3 rayOrigin, glm::vec3 rayDirection) : origin(rayOrigin), direction(Normalised(rayDirection)) {}

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
    bool IsValid() const { return glm::dot(direction, direction) > 0.0f; }

private:
    static glm::vec3 Normalised(glm::vec3 v)
    {
        const float length = glm::length(v);
        return std::isfinite(length) && length > 0.0f ? v / length : glm::vec3(0.0f);
    }
};

}  // namespace Zorvikon
