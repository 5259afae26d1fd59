// Turning a transform about its own axes by angles in degrees, z first, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zorvikon {

class Transform;

glm::quat EulerDegrees(glm::vec3 degrees);
void TurnLocally(Transform& transform, glm::vec3 degrees);

}  // namespace Zorvikon
