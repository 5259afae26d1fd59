// Feeds a character's animation controller from its movement: "MovementAmount", the
// current speed over the maximum (from custom values, the joystick mover, the auto mover
// or a navigation agent, the first that is set), while the character stands on ground;
// and "OnAir", set on leaving the ground and cleared on landing.
//
// An amount that is not a number or not finite (a maximum of 0) is 0.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Animator;
class Behaviour_AutoMove;
class Behaviour_GroundDetector;
class Behaviour_JoystickControllable;

class Behaviour_HumanoidBaseAnimationController : public Component {
public:
    Handle<Animator> _animator;
    Handle<Behaviour_GroundDetector> _groundDetector;
    Handle<Behaviour_JoystickControllable> _joystickController;
    Handle<Behaviour_AutoMove> _autoMove;
    // Navigation agents: components that implement AgentSpeed (movement/agent_speed.h).
    Handle<Component> _agent;
    Handle<Component> _pathAgent;
    bool _useCustomInput = false;
    float _customCurrentSpeed = 0.0f;
    float _customMaxSpeed = 1.0f;

    void SetCustomCurrentSpeed(float newValue) { _customCurrentSpeed = newValue; }
    void SetCustomMaxSpeed(float newValue) { _customMaxSpeed = newValue; }
    float customCurrentSpeed() const { return _customCurrentSpeed; }
    float customMaxSpeed() const { return _customMaxSpeed; }
    bool useCustomInput() const { return _useCustomInput; }
    void SetUseCustomInput(bool value) { _useCustomInput = value; }

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void Speeds(float& current, float& maximum) const;
    void Landed();
    void TookOff();
};

}  // namespace Zorvikon
