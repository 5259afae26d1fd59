/*
 * Runs a character's jump as two velocities, a vertical one under its own gravity and a horizontal
 * push, which are added and handed to the character controller each frame. A lifted finger asks
 * for the jump, a deferred call sets both velocities, and the ground detector's enter event starts
 * the fade of the push. Subscriptions are made late after enabling and dropped on disabling, with
 * `subscribed_` keeping them single.
 */
#include "movement/behaviour_player_release_jump.h"

#include <cmath>
#include <string>

#include "core/extension_component.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/physics/character_controller.h"
#include "engine/tween/tweens.h"
#include "movement/behaviour_ground_detector.h"
#include "movement/game_state_gate.h"

namespace Zorvikon {
namespace {
// The vertical speed that keeps a grounded character pressed onto the ground.
constexpr float kGroundedFall = -4.0f;
}  // namespace

void Behaviour_PlayerReleaseJump::OnCreated()
{
    _groundDetector = object().GetComponentInChildren<Behaviour_GroundDetector>();
    _characterController = GetComponent<CharacterController>();
    if (!_groundDetector) Log::Error("The release jump of \"" + object().Name() + "\" found no ground detector below it.");
    if (!_characterController) Log::Error("The release jump of \"" + object().Name() + "\" found no character controller on it.");
}

void Behaviour_PlayerReleaseJump::OnEnabled()
{
    // After every component's first frame, at the end of this one.
    Extension_Component::DoOnNextFrame(*this, [this] { Subscribe(); });
}

void Behaviour_PlayerReleaseJump::Subscribe()
{
    // Switched off before its subscriptions were due: they are not made at all.
    if (!IsActiveAndEnabled() || subscribed_) return;
    subscribed_ = true;
    // Both end together right after OnDisabled.
    if (Behaviour_GroundDetector* detector = _groundDetector.Get())
        KeepUntilDisabled(detector->OnGroundEnter.Add({this, &Behaviour_PlayerReleaseJump::EndJump}));
    KeepUntilDisabled(TouchInput::Of(engine()).OnFingerUp().Subscribe({this, &Behaviour_PlayerReleaseJump::Jump}));
}

void Behaviour_PlayerReleaseJump::OnDisabled() { subscribed_ = false; }

void Behaviour_PlayerReleaseJump::OnFrame()
{
    float vertical = _verticalVelocity.y;
    const Behaviour_GroundDetector* detector = _groundDetector.Get();
    // Only a falling speed is replaced, so a jump just begun keeps its upward speed while the
    // detector still reports ground. Without the reset, gravity would pile up fall speed for as
    // long as the character stands.
    if (detector && detector->isGrounded() && vertical < 0.0f) vertical = kGroundedFall;
    // Gravity until the fall reaches its terminal speed, never past it.
    if (vertical > -_terminalVelocity) vertical = std::max(vertical + _gravity * engine().time().DeltaTime(), -_terminalVelocity);
    _verticalVelocity.y = vertical;
    if (CharacterController* controller = _characterController.Get())
        controller->Move((_horizontalVelocity + _verticalVelocity) * engine().time().DeltaTime());
}

void Behaviour_PlayerReleaseJump::Jump(const Finger& /*finger*/)
{
    const Behaviour_GroundDetector* detector = _groundDetector.Get();
    // Ground and game state are checked when the finger lifts, not again when the leap is carried
    // out.
    if (!detector || !detector->isGrounded() || !IsGameState(engine(), GameState::Play)) return;
    Extension_Component::DoOnNextFrame(*this, [this] { Leap(); });
}

void Behaviour_PlayerReleaseJump::Leap()
{
    // The launch speed that reaches height h under gravity g is sqrt(-2gh). The defaults, 1 and
    // -15, give a lift of 30 and a speed of about 5.48.
    const float lift = _jumpUpForce * -2.0f * _gravity;
    // A product that is negative or not a number would give a root that is not a number and spoil
    // every later move. The forward push and OnJump still follow in that case.
    if (lift >= 0.0f && std::isfinite(lift)) {
        _verticalVelocity.y = std::sqrt(lift);
    } else {
        Log::Warning("The jump of \"" + object().Name() + "\" with height " + std::to_string(_jumpUpForce) +
                     " and gravity " + std::to_string(_gravity) + " has no upward speed; it leaves the ground at rest.");
        _verticalVelocity.y = 0.0f;
    }
    _horizontalVelocity = transform().Forward() * _jumpForwardForce;
    OnJump.Invoke();
}

void Behaviour_PlayerReleaseJump::EndJump()
{
    // Each fade starts from the push at the moment of landing. The vertical speed is left to
    // OnFrame.
    Tweens::Float(*this, _horizontalVelocity.x, 0.0f, _forwardSlowdownTime, [this](float x) { _horizontalVelocity.x = x; });
    Tweens::Float(*this, _horizontalVelocity.z, 0.0f, _forwardSlowdownTime, [this](float z) { _horizontalVelocity.z = z; });
    Tweens::DelayedCall(*this, _forwardSlowdownTime, [this] { OnEndJump.Invoke(); }).SetUpdate(true);
}

}  // namespace Zorvikon
