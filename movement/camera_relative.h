// Turning a stick's input (x right, z forward) into the world direction it means from the
// camera's point of view: along the camera's right and forward flattened onto the ground.
//
// A camera looking straight down has no forward along the ground; its up (the top of the
// picture) stands in, so the stick still moves the character up and down the screen, and
// never by a direction that is not a number.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zorvikon {

glm::vec3 CameraRelative(glm::vec3 input, glm::quat cameraRotation);

}  // namespace Zorvikon
