// Pans a camera with one finger: once the first finger touching has moved past the touch
// facility's swipe threshold since it went down, every movement of it moves the camera the
// opposite way (so the world follows the finger): each screen axis of the movement maps to
// world movement through `FromScreenXTo` and `FromScreenYTo`, times the smoothed frame time
// and `movementSpeed`. On each axis a move that would reach the start position plus
// `positiveMovementLimit`, or minus `negativeMovementLimit`, is dropped.
//
// The camera is `cameraTransform` when set (a virtual camera's object, say), else the main
// camera's, taken on the first frame, where the start position is taken too.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_PanCameraMove : public Component {
public:
    float movementSpeed = 0.1f;
    glm::vec3 FromScreenXTo{0.0f};
    glm::vec3 FromScreenYTo{0.0f};
    glm::vec3 positiveMovementLimit{10.0f, 10.0f, 10.0f};
    glm::vec3 negativeMovementLimit{10.0f, 10.0f, 10.0f};
    Handle<Object> cameraTransform;
    glm::vec3 cameraStartPosition{0.0f};
    bool hasSwiped = false;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Zorvikon
