#include "movement/facing.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/transform.h"

namespace Zorvikon {

void FaceDirection(Transform& transform, glm::vec3 direction)
{
    const float length = glm::length(direction);
    if (!std::isfinite(length) || length <= 0.0f) return;
    const glm::vec3 forward = direction / length;
    // Straight up or down: any turn about the vertical faces it, so keep the current one's.
    const glm::vec3 up = std::abs(forward.y) > 0.9999f ? transform.Up() : glm::vec3(0, 1, 0);
    transform.SetRotation(glm::quatLookAtLH(forward, up));
}

}  // namespace Zorvikon
