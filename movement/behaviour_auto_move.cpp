/*
 * Turns direction and speed into a per-step amount and applies it in the way moveType selects.
 * Each physics step clears the recorded velocity, checks the game state, finds the component the
 * mode needs, and only then moves. Steps that return early therefore leave velocity() at zero.
 */
#include "movement/behaviour_auto_move.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "movement/game_state_gate.h"

namespace Zorvikon {

void Behaviour_AutoMove::StopMoving()
{
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity(glm::vec3(0.0f));
    // The speed stays zero until it is set again; the direction and the mode are kept.
    moveSpeed = 0.0f;
}

void Behaviour_AutoMove::OnFixedStep()
{
    _velocity = glm::vec3(0.0f);
    if (!dontRequideGameState && !IsGameState(engine(), requiredGameState)) return;
    // With direction (1, 0, 0), speed 300 and a step of 0.02 s this is 6 along x: a velocity of 6
    // in RigidbodyVelocity mode, a shift of 6 per step in DirectTranslate.
    const glm::vec3 move = moveDirection * moveSpeed * engine().time().FixedDeltaTime();
    const bool onBody = moveType == MoveType::RigidbodyForce || moveType == MoveType::RigidbodyVelocity ||
                        moveType == MoveType::RigidbodyMovePosition;
    Rigidbody* body = onBody ? GetComponent<Rigidbody>() : nullptr;
    CharacterController* controller = moveType == MoveType::CharacterController ? GetComponent<CharacterController>() : nullptr;
    if ((onBody && !body) || (moveType == MoveType::CharacterController && !controller)) {
        Log::Error("The auto move of \"" + object().Name() + "\" has no " + (onBody ? "rigid body" : "character controller") +
                   " to move.");
        return;
    }
    _velocity = move;
    switch (moveType) {
    case MoveType::RigidbodyForce: body->AddForce(move, ForceMode::Acceleration); break;
    case MoveType::RigidbodyVelocity: {
        // Only the axes it moves along; the body keeps its own speed along the others.
        glm::vec3 velocity = body->Velocity();
        for (int axis = 0; axis < 3; ++axis)
            if (moveDirection[axis] != 0.0f) velocity[axis] = move[axis];
        body->SetVelocity(velocity);
        // Reports the body's whole velocity, including the axes this component left alone.
        _velocity = velocity;
        break;
    }
    case MoveType::RigidbodyMovePosition: body->MovePosition(body->Position() + move); break;
    case MoveType::DirectTranslate: transform().SetPosition(transform().Position() + move); break;
    case MoveType::CharacterController: controller->Move(move); break;
    }
}

}  // namespace Zorvikon
