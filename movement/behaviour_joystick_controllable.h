// Moves a character from an on-screen joystick (or, with the stick at rest, the keyboard's
// movement axes), relative to the main camera, by its transform, its character controller
// or its rigid body.
//
// Every frame the input becomes the movement direction (and the character turns to face
// it); then a Transform or CharacterController mover moves by it, while a
// RigidbodyVelocity mover sets its body's velocity at every physics step. Each applies the
// component's own gravity, so a body it moves should have the world's gravity off.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/joystick.h"

namespace Zorvikon {

class Behaviour_JoystickControllable : public Component {
public:
    enum class MovementType { RigidbodyVelocity = 0, Transform = 1, CharacterController = 2 };

    Handle<Joystick> _joystick;
    MovementType _movementType = MovementType::RigidbodyVelocity;
    float _speed = 1.0f;
    glm::vec3 _customGravity{0.0f, -9.8f, 0.0f};
    // Off: every input that is not zero moves at full speed.
    bool _isSmooth = true;
    // Face the input and move forward.
    bool _rotateTowardInput = true;
    bool _cameraBasedMovement = true;

    void SetNewJoystick(Joystick* newJoystick) { _joystick = newJoystick; }
    void SetControlMode(MovementType newControlMode) { _movementType = newControlMode; }
    void ChangeSpeed(float newSpeed) { _speed = newSpeed; }

    float speed() const { return _speed; }
    glm::vec3 movementVelocity() const { return _movementVelocity; }
    glm::vec3 movementDirection() const { return _movementDirection; }
    Joystick* joystick() const { return _joystick.Get(); }
    MovementType movementType() const { return _movementType; }
    glm::vec3 customGravity() const { return _customGravity; }
    void SetCustomGravity(glm::vec3 gravity) { _customGravity = gravity; }

protected:
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDisabled() override { _movementDirection = glm::vec3(0.0f); }

private:
    void InputUpdate();
    void MoveTransform(float seconds);
    void MoveCharacterController(float seconds);
    // How far the character walks this step: forward at the input's pace, or the velocity.
    glm::vec3 Walk(float seconds) const;

    glm::vec3 _movementDirection{0.0f};
    glm::vec3 _movementVelocity{0.0f};
};

}  // namespace Zorvikon
