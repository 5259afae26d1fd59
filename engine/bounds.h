// An axis-aligned box in world space, by its centre and half extents.
#pragma once

#include <glm/glm.hpp>

namespace Zorvikon {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size along each axis

    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    // Boundaries count as inside.
    bool Contains(glm::vec3 point) const
    {
        return glm::all(glm::lessThanEqual(Min(), point)) && glm::all(glm::lessThanEqual(point, Max()));
    }
    // Grows the box just enough to hold the point.
    void Encapsulate(glm::vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Zorvikon
