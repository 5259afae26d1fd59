/*
 * Turns a finger's horizontal movement into a sideways velocity and applies it in one of two ways,
 * chosen by `_movementType`. Each frame refreshes the wanted velocity; the controller mode eases
 * toward it and moves at once, while the rigid body mode leaves it for the next physics step to
 * pick up. With no finger touching the wanted velocity is zero.
 */
#include "movement/behaviour_slide_follow.h"

#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "movement/touching_fingers.h"

namespace Zorvikon {
namespace {
// How fast a character controller's slide may change, in units per second per second.
constexpr float kEasing = 100.0f;
}  // namespace

void Behaviour_SlideFollow::OnFrame()
{
    const Finger* finger = FirstTouchingFinger(engine());
    _targetVelocity =
        finger ? transform().Right() * (TouchInput::Of(engine()).ScaledDelta(*finger).x * _slideSensibility) : glm::vec3(0.0f);
    if (_movementType != MovementType::CharacterController) return;
    CharacterController* controller = GetComponent<CharacterController>();
    if (!controller) return;
    const glm::vec3 gap = _targetVelocity - _currentVelocity;
    const float reach = kEasing * engine().time().DeltaTime();
    const float distance = glm::length(gap);
    // At 0.02 s a frame the reach is 2: a gap of 5 is closed by two fifths, a gap of 1 entirely.
    // The first case also keeps a zero gap from being divided by its zero length.
    _currentVelocity = distance <= reach ? _targetVelocity : _currentVelocity + gap / distance * reach;
    controller->Move(_currentVelocity);
}

void Behaviour_SlideFollow::OnFixedStep()
{
    if (_movementType != MovementType::RigidbodyAcceleration) return;
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    _currentVelocity = _targetVelocity;
    body->AddForce(_currentVelocity * engine().time().FixedDeltaTime(), ForceMode::Acceleration);
}

}  // namespace Zorvikon
