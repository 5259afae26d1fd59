// The movement sandbox's own pieces: what switches the character's way of moving, the
// camera that follows it, its walk and its ground lamp, the sliding door, the thrower, and
// the tally of what happened, which the summary reports.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Animator;
class Behaviour_GroundDetector;
class Behaviour_JoystickControllable;
class Behaviour_PlayerReleaseJump;
class Behaviour_ProjectileParabola;
class Behaviour_TimedEvent;
class CapsuleCollider;
class CharacterController;
class ClipPlayer;
class Joystick;
class MeshRenderer;
class Rigidbody;
class Text;
struct KeyPress;
}  // namespace Zorvikon

namespace Zorvikon::Demos {

enum class SandboxMode { CharacterController, RigidBody, Transform };

const char* SandboxModeName(SandboxMode mode);

// What happened in the sandbox so far.
struct SandboxTally {
    SandboxMode mode = SandboxMode::CharacterController;
    int padEntered = 0;
    int padCompleted = 0;
    int doorOpened = 0;
    int doorClosed = 0;
    int goalReached = 0;
    int jumps = 0;
    int landings = 0;
    int throws = 0;
    int projectilesRemoved = 0;
};

// Switches the character between its three ways of moving (a button, or the keys 1, 2
// and 3), each with the parts it needs, and lets a finger that lifts away from the stick,
// or Space, jump while it walks by its controller.
class SandboxModes : public Component {
public:
    std::shared_ptr<SandboxTally> tally;
    Handle<Behaviour_JoystickControllable> mover;
    Handle<Behaviour_PlayerReleaseJump> jump;
    Handle<CharacterController> controller;
    Handle<Rigidbody> body;
    Handle<CapsuleCollider> capsule;
    Handle<Joystick> stick;
    Handle<Text> label;

    void SetMode(SandboxMode mode);
    void NextMode();

protected:
    void OnEnabled() override;
    void OnFirstFrame() override { SetMode(tally->mode); }
    void OnFrame() override;

private:
    void OnKey(const KeyPress& press);
};

// Keeps the camera at a fixed offset above and behind its target, looking down at it.
class FollowCamera : public Component {
public:
    Handle<Object> target;
    glm::vec3 offset{0.0f, 11.0f, -7.0f};

protected:
    void OnLateFrame() override;
};

// Bobs the character's body with its walk, from the animator's "MovementAmount".
class WalkBob : public Component {
public:
    Handle<Animator> animator;
    Handle<Object> body;
    float restHeight = 0.9f;

protected:
    void OnLateFrame() override;

private:
    float phase_ = 0.0f;
};

// The lamp under the character: pulsing by its clip while the character stands on ground,
// dark while it is in the air.
class GroundLamp : public Component {
public:
    Handle<Behaviour_GroundDetector> detector;
    Handle<MeshRenderer> lamp;
    Handle<ClipPlayer> pulse;
    Color lit{0.35f, 1.0f, 0.6f, 1.0f};
    Color dark{0.15f, 0.2f, 0.22f, 1.0f};
    // How bright the pulse is now, 0 to 1, as its clip poses it.
    float glow = 1.0f;

protected:
    void OnLateFrame() override;
};

// A door that sinks into the floor when opened (gone from view once down) and rises when
// closed, as a kinematic body; its timed event closes it a while after it opened.
class SlidingDoor : public Component {
public:
    std::shared_ptr<SandboxTally> tally;
    Handle<Behaviour_TimedEvent> closer;
    Handle<MeshRenderer> look;
    float depth = 2.6f;
    float seconds = 0.5f;

    void Open();
    void Close();
    bool IsOpen() const { return open_; }

protected:
    void OnCreated() override { closedHeight_ = transform().Position().y; }

private:
    bool open_ = false;
    float closedHeight_ = 0.0f;
};

// The line that tells the player what to do next, as the sandbox goes on.
class SandboxHints : public Component {
public:
    std::shared_ptr<SandboxTally> tally;
    Handle<Text> text;

protected:
    void OnLateFrame() override;
};

// Throws a ball along the aim line (a Throw button, or F): a small body launched at the
// parabola's velocity, gone once it flies past the far wall or after a few seconds.
class Thrower : public Component {
public:
    std::shared_ptr<SandboxTally> tally;
    Handle<Behaviour_ProjectileParabola> aim;
    float farWall = 21.0f;

    void Throw();

protected:
    void OnEnabled() override;

private:
    void OnKey(const KeyPress& press);
};

}  // namespace Zorvikon::Demos
