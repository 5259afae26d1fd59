// Turning a transform to face a direction, with the world's up as up.
#pragma once

#include <glm/glm.hpp>

namespace Zorvikon {

class Transform;

// Leaves the transform as it is for a zero direction or one that is not a number.
void FaceDirection(Transform& transform, glm::vec3 direction);

}  // namespace Zorvikon
