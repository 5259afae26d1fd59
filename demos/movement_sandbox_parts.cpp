/*
 * Holds the behaviours of the sandbox: switching the way of moving, following with the camera,
 * animating body and lamp, sliding the door, choosing the hint and throwing the ball. They do not
 * call each other, apart from the door's and modes' own helpers, but meet in the shared tally: the
 * door, modes and thrower write to it, and the hints read it. Camera, bob, lamp and hints work in
 * the late frame, so they show what the frame's movement has left behind.
 */
#include "demos/movement_sandbox_parts.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "blocks/behaviour_destroy_after_distance.h"
#include "blocks/behaviour_destroy_after_time.h"
#include "blocks/behaviour_on_destroy.h"
#include "blocks/behaviour_timed_event.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "movement/behaviour_ground_detector.h"
#include "movement/behaviour_joystick_controllable.h"
#include "movement/behaviour_player_release_jump.h"
#include "movement/behaviour_projectile_parabola.h"

namespace Zorvikon::Demos {
namespace {

constexpr Color kBall{1.0f, 0.82f, 0.3f, 1.0f};

}  // namespace

const char* SandboxModeName(SandboxMode mode)
{
    switch (mode) {
    case SandboxMode::CharacterController: return "controller";
    case SandboxMode::RigidBody: return "rigid body";
    case SandboxMode::Transform: return "transform";
    }
    return "controller";
}

// ---- modes -------------------------------------------------------------------------------

void SandboxModes::OnEnabled() { KeepUntilDisabled(KeyInput::Of(engine()).OnKeyDown().Subscribe({this, &SandboxModes::OnKey})); }

// Leaves one mover in charge: each part of the character is switched for the new mode, whatever
// the previous one was, so modes can follow in any order.
void SandboxModes::SetMode(SandboxMode mode)
{
    tally->mode = mode;
    using Type = Behaviour_JoystickControllable::MovementType;
    if (Behaviour_JoystickControllable* walker = mover.Get()) {
        walker->SetControlMode(mode == SandboxMode::CharacterController ? Type::CharacterController
                               : mode == SandboxMode::RigidBody        ? Type::RigidbodyVelocity
                                                                       : Type::Transform);
        // The controller falls by its jump's gravity and the transform not at all; only the
        // body falls by the mover's own.
        walker->SetCustomGravity(mode == SandboxMode::RigidBody ? glm::vec3(0.0f, -9.8f, 0.0f) : glm::vec3(0.0f));
    }
    // The controller and the capsule occupy the same space, so just one of them is on at a time.
    if (CharacterController* capsuleMover = controller.Get()) capsuleMover->SetEnabled(mode == SandboxMode::CharacterController);
    if (CapsuleCollider* shape = capsule.Get()) shape->SetEnabled(mode != SandboxMode::CharacterController);
    if (Rigidbody* rigid = body.Get()) {
        // In transform mode the body stays enabled but kinematic, so physics does not fight the
        // positions being set. Its velocity is cleared as well, so speed from the last mode does
        // not carry over.
        rigid->SetKinematic(mode == SandboxMode::Transform);
        rigid->SetVelocity(glm::vec3(0.0f));
        rigid->SetEnabled(mode != SandboxMode::CharacterController);
    }
    if (Text* text = label.Get()) text->text = std::string("Moving by ") + SandboxModeName(mode);
}

// Relies on the three modes being numbered 0 to 2: from 2, (2 + 1) % 3 is 0 and the round begins
// again.
void SandboxModes::NextMode() { SetMode(static_cast<SandboxMode>((static_cast<int>(tally->mode) + 1) % 3)); }

void SandboxModes::OnFrame()
{
    // Letting go of the stick is a lifted finger too: no jump for it.
    const Joystick* joystick = stick.Get();
    const bool jumps = tally->mode == SandboxMode::CharacterController && !(joystick && joystick->IsHeld());
    // Set only when it differs, so the jump is not switched again on each frame. Outside
    // controller mode it stays off, and taps and Space do nothing.
    if (Behaviour_PlayerReleaseJump* leap = jump.Get(); leap && leap->Enabled() != jumps) leap->SetEnabled(jumps);
}

void SandboxModes::OnKey(const KeyPress& press)
{
    if (press.repeat) return;
    if (press.key == Key::Digit1) SetMode(SandboxMode::CharacterController);
    if (press.key == Key::Digit2) SetMode(SandboxMode::RigidBody);
    if (press.key == Key::Digit3) SetMode(SandboxMode::Transform);
    if (press.key == Key::Tab) NextMode();
    // Space is passed on as a lifted finger, so key and touch reach the jump by one path and obey
    // the same conditions.
    if (press.key == Key::Space) TouchInput::Of(engine()).Raise(FingerEvent::Up, Finger{});
}

// ---- camera, walk and lamp ---------------------------------------------------------------

void FollowCamera::OnLateFrame()
{
    const Object* followed = target.Get();
    if (!followed) return;
    // Aims one unit above the feet, nearer the middle of the body. The offset must not be zero, or
    // there would be no direction to normalize.
    const glm::vec3 focus = followed->transform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 eye = focus + offset;
    transform().SetPosition(eye);
    transform().SetRotation(glm::quatLookAtLH(glm::normalize(focus - eye), glm::vec3(0, 1, 0)));
}

void WalkBob::OnLateFrame()
{
    const Animator* walk = animator.Get();
    Object* shape = body.Get();
    if (!walk || !shape) return;
    const float amount = std::min(1.0f, std::max(0.0f, walk->GetFloat("MovementAmount")));
    // The phase moves at 4 radians a second at rest and 14 at full walk, and wraps at a full turn
    // so it stays small over a long run.
    phase_ = std::fmod(phase_ + engine().time().DeltaTime() * (4.0f + 10.0f * amount), 6.2831853f);
    // The absolute sine gives two rises a turn, up to 0.08 at full walk. Scaling by the amount
    // brings the body to rest height when it stands, although the phase runs on.
    shape->transform().SetLocalPosition({0.0f, restHeight + std::abs(std::sin(phase_)) * 0.08f * amount, 0.0f});
}

void GroundLamp::OnLateFrame()
{
    const Behaviour_GroundDetector* ground = detector.Get();
    MeshRenderer* renderer = lamp.Get();
    if (!ground || !renderer) return;
    // With glow between 0 and 1 the blend runs from 0.55 to 1, so a grounded lamp stays visibly
    // brighter than an airborne one even at its dimmest.
    renderer->material.color = ground->isGrounded() ? Lerp(dark, lit, 0.55f + 0.45f * glow) : dark;
}

// ---- door --------------------------------------------------------------------------------

void SlidingDoor::Open()
{
    // A second call while open changes nothing, so doorOpened and the closing time are not
    // disturbed by another hold on the pad.
    if (open_) return;
    open_ = true;
    ++tally->doorOpened;
    const glm::vec3 at = transform().Position();
    // The callback runs after the slide, when the door may be gone; the handle then gives null and
    // nothing is touched.
    const Handle<MeshRenderer> shown = look;
    Tweens::Move(transform(), {at.x, closedHeight_ - depth, at.z}, seconds).OnComplete([shown] {
        if (MeshRenderer* renderer = shown.Get()) renderer->SetEnabled(false);
    });
    // Enabling the closer starts its time.
    if (Behaviour_TimedEvent* timer = closer.Get()) timer->SetEnabled(true);
}

void SlidingDoor::Close()
{
    if (!open_) return;
    open_ = false;
    ++tally->doorClosed;
    // Opening hides the door at the end of its slide, so it has to be shown again before it rises.
    if (MeshRenderer* renderer = look.Get()) renderer->SetEnabled(true);
    const glm::vec3 at = transform().Position();
    // Aims for the stored closed height and not for a step up from the present one, so repeated
    // openings do not drift.
    Tweens::Move(transform(), {at.x, closedHeight_, at.z}, seconds);
    if (Behaviour_TimedEvent* timer = closer.Get()) timer->SetEnabled(false);
}

// ---- hints -------------------------------------------------------------------------------

void SandboxHints::OnLateFrame()
{
    Text* line = text.Get();
    if (!line) return;
    const SandboxTally& seen = *tally;
    // The order decides: reaching the goal outranks the door. Openings and closings alternate, so
    // 1 against 0 means open now, and 1 against 1 means it has closed again.
    if (seen.goalReached > 0)
        line->text = "You made it! Try the other ways of moving (Mode)";
    else if (seen.doorOpened > seen.doorClosed)
        line->text = "The door is open: through it to the green goal";
    else if (seen.doorClosed > 0)
        line->text = "The door closed again: back onto the pad";
    else
        line->text = "Stand still on the blue pad to open the door";
}

// ---- thrower -----------------------------------------------------------------------------

void Thrower::OnEnabled() { KeepUntilDisabled(KeyInput::Of(engine()).OnKeyDown().Subscribe({this, &Thrower::OnKey})); }

void Thrower::OnKey(const KeyPress& press)
{
    if (press.key == Key::F && !press.repeat) Throw();
}

// Shared by the button, the F key and the script. Without an aim or a start point it returns
// before creating or counting anything.
void Thrower::Throw()
{
    const Behaviour_ProjectileParabola* parabola = aim.Get();
    const Transform* hand = parabola ? parabola->startPoint() : nullptr;
    if (!hand) return;
    Engine& world = engine();
    Engine::BuildScope build(world);
    Object& ball = world.CreateObject("Ball");
    ball.transform().SetPosition(hand->Position());
    ball.transform().SetLocalScale(glm::vec3(0.36f));
    // The same 10 that the character's ground mask leaves out.
    ball.SetLayer(10);
    ball.AddComponent<SphereCollider>();
    auto& look = ball.AddComponent<MeshRenderer>();
    look.mesh = PrimitiveType::Sphere;
    look.material.color = kBall;
    auto& rigid = ball.AddComponent<Rigidbody>();
    rigid.SetMass(0.3f);
    rigid.SetVelocity(parabola->InitialVelocity());
    // Two ways to end a ball: by distance from the far wall, or after six seconds if it comes to
    // rest before that.
    ball.AddComponent<Behaviour_DestroyAfterDistance>().targetPosition = {0.0f, 0.0f, farWall};
    ball.AddComponent<Behaviour_DestroyAfterTime>().timeToDestroy = 6.0f;
    const std::shared_ptr<SandboxTally> counts = tally;
    // Holds its own reference to the tally, since a ball may still be flying when the thrower is
    // gone.
    ball.AddComponent<Behaviour_OnDestroy>().OnDestroyedAction = [counts] { ++counts->projectilesRemoved; };
    ++tally->throws;
}

}  // namespace Zorvikon::Demos
