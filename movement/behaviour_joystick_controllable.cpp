/*
 * Turns input into a stored direction and velocity, and spends them in the mover of the chosen
 * type. OnFrame reads input before it moves, so the transform and controller movers act on this
 * frame's input. The rigid body mover runs at the physics step and uses whatever the last frame
 * stored.
 */
#include "movement/behaviour_joystick_controllable.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/input/input_axes.h"
#include "engine/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/joystick.h"
#include "movement/camera_relative.h"
#include "movement/facing.h"
#include "movement/game_state_gate.h"

namespace Zorvikon {

void Behaviour_JoystickControllable::OnFrame()
{
    InputUpdate();
    const float seconds = engine().time().DeltaTime();
    if (_movementType == MovementType::Transform) MoveTransform(seconds);
    if (_movementType == MovementType::CharacterController) MoveCharacterController(seconds);
}

void Behaviour_JoystickControllable::InputUpdate()
{
    const Joystick* stick = _joystick.Get();
    // Returns before the keyboard is read, so the keyboard also needs a joystick set; the stored
    // direction and velocity stay as they were.
    if (!stick) {
        Log::Error("You must set a joystick reference at " + object().Name() + "...");
        return;
    }
    glm::vec3 direction{stick->Horizontal(), 0.0f, stick->Vertical()};
    if (glm::dot(direction, direction) == 0.0f) {
        direction = {InputAxes::GetAxis(engine(), InputAxes::kHorizontal), 0.0f,
                     InputAxes::GetAxis(engine(), InputAxes::kVertical)};
        // Two axes at full give (1, 0, 1), about 1.41 long; shortening it to 1 keeps diagonals
        // from being faster, while smaller input keeps its pace.
        if (glm::length(direction) > 1.0f) direction = glm::normalize(direction);
    }
    // Without a main camera the input is taken as it is, along the world's axes.
    if (const Camera* camera = Camera::Main(engine()); camera && _cameraBasedMovement)
        direction = CameraRelative(direction, camera->transform().Rotation());
    // Zero input is left out because it has no direction to normalize. Otherwise only the
    // direction counts: (0.3, 0, 0.4) becomes (0.6, 0, 0.8).
    if (!_isSmooth && glm::dot(direction, direction) > 0.0f) direction = glm::normalize(direction * 10000.0f);
    _movementDirection = direction;
    _movementVelocity = direction * _speed;
    if (_rotateTowardInput) FaceDirection(transform(), direction);
}

glm::vec3 Behaviour_JoystickControllable::Walk(float seconds) const
{
    // The turn already carries the direction, so only the input's length matters: length 0.5 at
    // speed 4 for 0.1 s walks 0.2 forward.
    if (_rotateTowardInput) return transform().Forward() * glm::length(_movementDirection) * _speed * seconds;
    return _movementVelocity * seconds;
}

void Behaviour_JoystickControllable::MoveTransform(float seconds)
{
    Transform& own = transform();
    // Gravity acts as a constant speed here: -9.8 over 0.02 s lowers the object by 0.196 each
    // frame, without building up.
    own.SetPosition(own.Position() + _customGravity * seconds + Walk(seconds));
}

void Behaviour_JoystickControllable::MoveCharacterController(float seconds)
{
    CharacterController* controller = GetComponent<CharacterController>();
    if (!controller) {
        Log::Error("Joystick mode is `Character Controller` but no one has been found on `" + object().Name() + "`");
        return;
    }
    controller->Move(_customGravity * seconds);
    // Outside the Play state the character still falls but does not walk.
    if (IsGameState(engine(), GameState::Play)) controller->Move(Walk(seconds));
}

void Behaviour_JoystickControllable::OnFixedStep()
{
    if (_movementType != MovementType::RigidbodyVelocity) return;
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) {
        Log::Error("Joystick mode is rigidbody but no one has been found in `" + object().Name() + "`.");
        return;
    }
    const float step = engine().time().FixedDeltaTime();
    // Starts from the body's present velocity, so the fall builds up: from rest with -9.8 and 0.02
    // s steps, y is -0.196, then -0.392 if nothing else changes it.
    const glm::vec3 falling = body->Velocity() + _customGravity * step;
    const glm::vec3 across = _rotateTowardInput ? transform().Forward() * glm::length(_movementDirection) * _speed
                                                : _movementVelocity;
    // Only y comes from the fall; x and z are replaced by the input, so sideways pushes on the
    // body do not last.
    body->SetVelocity({across.x, falling.y, across.z});
}

}  // namespace Zorvikon
