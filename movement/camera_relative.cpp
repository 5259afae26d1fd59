#include "movement/camera_relative.h"

namespace Zorvikon {
namespace {

// Shorter flattened directions than this come from a camera looking (almost) straight
// along them: too short to say which way is meant.
constexpr float kShortest = 1e-4f;

bool Flatten(glm::vec3 direction, glm::vec3& flat)
{
    const glm::vec3 ground{direction.x, 0.0f, direction.z};
    const float length = glm::length(ground);
    if (!(length > kShortest)) return false;
    flat = ground / length;
    return true;
}

}  // namespace

glm::vec3 CameraRelative(glm::vec3 input, glm::quat cameraRotation)
{
    glm::vec3 forward(0.0f);
    if (!Flatten(cameraRotation * glm::vec3(0, 0, 1), forward) && !Flatten(cameraRotation * glm::vec3(0, 1, 0), forward))
        return glm::vec3(0.0f);
    glm::vec3 right(0.0f);
    // A camera lying on its side has no right along the ground: the forward's right is it.
    if (!Flatten(cameraRotation * glm::vec3(1, 0, 0), right)) right = glm::vec3(forward.z, 0.0f, -forward.x);
    return right * input.x + forward * input.z;
}

}  // namespace Zorvikon
