// Slides its object sideways while a finger drags across the screen: the finger's movement
// since the last frame along x, times the sensibility, is the velocity wanted along the
// object's right. A character controller eases toward it at 100 units per second every
// frame and moves by it (per frame, as authored sensibilities expect); a rigid body is
// pushed by it as an acceleration at every physics step.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_SlideFollow : public Component {
public:
    enum class MovementType { RigidbodyAcceleration = 0, CharacterController = 1 };

    MovementType _movementType = MovementType::RigidbodyAcceleration;
    float _slideSensibility = 100.0f;

    glm::vec3 currentVelocity() const { return _currentVelocity; }
    glm::vec3 targetVelocity() const { return _targetVelocity; }

protected:
    void OnFrame() override;
    void OnFixedStep() override;

private:
    glm::vec3 _currentVelocity{0.0f};
    glm::vec3 _targetVelocity{0.0f};
};

}  // namespace Zorvikon
