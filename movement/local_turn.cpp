/*
 * Builds rotations from angles in degrees and applies them to a transform's local rotation.
 */
#include "movement/local_turn.h"

#include "engine/transform.h"

namespace Zorvikon {

glm::quat EulerDegrees(glm::vec3 degrees)
{
    const glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

void TurnLocally(Transform& transform, glm::vec3 degrees)
{
    // Multiplying on the right turns about the transform's own axes, not its parent's.
    transform.SetLocalRotation(transform.LocalRotation() * EulerDegrees(degrees));
}

}  // namespace Zorvikon
