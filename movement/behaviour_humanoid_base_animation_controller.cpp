/*
 * Translates movement into two animator parameters. The ground detector's events drive "OnAir"
 * through Landed and TookOff, while each late frame Speeds picks one source and the ratio of its
 * two numbers becomes "MovementAmount". The detector has to be set by the first frame, because its
 * events are bound only then; the other handles are read at each use.
 */
#include "movement/behaviour_humanoid_base_animation_controller.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "movement/agent_speed.h"
#include "movement/behaviour_auto_move.h"
#include "movement/behaviour_ground_detector.h"
#include "movement/behaviour_joystick_controllable.h"

namespace Zorvikon {
namespace {

// Leaves height out, so falling does not count as walking: (3, -10, 4) gives 5.
float Across(glm::vec3 velocity) { return glm::length(glm::vec2(velocity.x, velocity.z)); }

// The cast gives nullptr both for an unset handle and for a component that does not implement
// AgentSpeed, so Speeds goes on to the next source.
const AgentSpeed* PaceOf(const Handle<Component>& agent)
{
    return dynamic_cast<const AgentSpeed*>(agent.Get());
}

}  // namespace

void Behaviour_HumanoidBaseAnimationController::OnFirstFrame()
{
    // Bound to this component: silent once it is gone.
    if (Behaviour_GroundDetector* detector = _groundDetector.Get()) {
        detector->OnGroundEnter.Add({this, &Behaviour_HumanoidBaseAnimationController::Landed});
        detector->OnGroundExit.Add({this, &Behaviour_HumanoidBaseAnimationController::TookOff});
    }
}

void Behaviour_HumanoidBaseAnimationController::Landed()
{
    if (Animator* animator = _animator.Get()) animator->SetBool("OnAir", false);
}

void Behaviour_HumanoidBaseAnimationController::TookOff()
{
    if (Animator* animator = _animator.Get()) animator->SetBool("OnAir", true);
}

void Behaviour_HumanoidBaseAnimationController::Speeds(float& current, float& maximum) const
{
    // These defaults give an amount of 0 when no source is set. They also stand for a joystick
    // mover in Transform mode, which still keeps the later sources from being asked.
    current = 0.0f;
    maximum = 1.0f;
    if (_useCustomInput) {
        current = _customCurrentSpeed;
        maximum = _customMaxSpeed;
    } else if (const Behaviour_JoystickControllable* mover = _joystickController.Get()) {
        using Type = Behaviour_JoystickControllable::MovementType;
        if (mover->movementType() == Type::RigidbodyVelocity) {
            const Rigidbody* body = mover->GetComponent<Rigidbody>();
            current = body ? Across(body->Velocity()) : 0.0f;
            maximum = mover->speed();
        } else if (mover->movementType() == Type::CharacterController) {
            const CharacterController* controller = mover->GetComponent<CharacterController>();
            current = controller ? Across(controller->Velocity()) : 0.0f;
            maximum = mover->speed();
        }
    } else if (const Behaviour_AutoMove* autoMove = _autoMove.Get()) {
        // With both equal the amount is 1 while moving; at rest 0 / 0 is not a number, which
        // OnLateFrame turns into 0.
        current = maximum = glm::length(autoMove->velocity());
    } else if (const AgentSpeed* agent = PaceOf(_agent)) {
        current = glm::length(agent->AgentVelocity());
        maximum = agent->AgentMaxSpeed();
    } else if (const AgentSpeed* pathAgent = PaceOf(_pathAgent)) {
        current = glm::length(pathAgent->AgentVelocity());
        maximum = pathAgent->AgentMaxSpeed();
    }
}

void Behaviour_HumanoidBaseAnimationController::OnLateFrame()
{
    const Behaviour_GroundDetector* detector = _groundDetector.Get();
    // In the air the last amount stays in the animator. Without a detector the character counts as
    // grounded.
    if (detector && !detector->isGrounded()) return;
    Animator* animator = _animator.Get();
    if (!animator) return;
    float current;
    float maximum;
    Speeds(current, maximum);
    // Speed 3 of 4 gives 0.75; the ratio is not capped, so 6 of 4 gives 1.5.
    const float amount = current / maximum;
    animator->SetFloat("MovementAmount", std::isfinite(amount) ? amount : 0.0f);
}

}  // namespace Zorvikon
