// Moves its object at a constant velocity at every physics step, while the game is in the
// required state (or always): by force, velocity or MovePosition of its rigid body, by
// translating its transform, or through its character controller.
//
// The amounts are direction x speed x step time in every mode, as authored speeds expect.
#pragma once

#include <glm/glm.hpp>

#include "core/game_state.h"
#include "engine/component.h"

namespace Zorvikon {

class Behaviour_AutoMove : public Component {
public:
    enum class MoveType { RigidbodyForce = 0, RigidbodyVelocity = 1, RigidbodyMovePosition = 2, DirectTranslate = 3,
                          CharacterController = 4 };

    MoveType moveType = MoveType::RigidbodyForce;
    GameState requiredGameState = GameState::Play;
    bool dontRequideGameState = false;
    glm::vec3 moveDirection{0.0f};
    float moveSpeed = 0.0f;

    glm::vec3 velocity() const { return _velocity; }
    void SetMoveSpeed(float value) { moveSpeed = value; }
    void UpdateSpeed(float value) { moveSpeed += value; }
    // Stops the body (when there is one) and the moving.
    void StopMoving();

protected:
    void OnFixedStep() override;

private:
    glm::vec3 _velocity{0.0f};
};

}  // namespace Zorvikon
