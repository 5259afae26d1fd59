// Jumps forward when a finger is lifted while the character stands on the ground and the
// game is played, and carries the jump through its character controller with gravity of
// its own. On landing the forward push fades out over `_forwardSlowdownTime`.
//
// The fall is capped at `_terminalVelocity`; a jump whose height and gravity give no
// upward speed (a gravity that pulls up) leaves the ground at rest, with a warning.
#pragma once

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Behaviour_GroundDetector;
class CharacterController;
struct Finger;

class Behaviour_PlayerReleaseJump : public Component {
public:
    // The jump's height.
    float _jumpUpForce = 1.0f;
    float _gravity = -15.0f;
    float _jumpForwardForce = 0.0f;
    float _forwardSlowdownTime = 0.5f;
    float _terminalVelocity = 53.0f;
    WiredEvent<> OnJump;
    WiredEvent<> OnEndJump;

    glm::vec3 verticalVelocity() const { return _verticalVelocity; }
    glm::vec3 horizontalVelocity() const { return _horizontalVelocity; }

    // A finger came up: a jump at the end of this frame, if the character may jump now.
    void Jump(const Finger& finger);
    // Landing.
    void EndJump();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Subscribe();
    void Leap();

    Handle<Behaviour_GroundDetector> _groundDetector;
    Handle<CharacterController> _characterController;
    glm::vec3 _verticalVelocity{0.0f};
    glm::vec3 _horizontalVelocity{0.0f};
    bool subscribed_ = false;
};

}  // namespace Zorvikon
