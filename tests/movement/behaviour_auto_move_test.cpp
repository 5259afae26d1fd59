// The auto mover: each way of moving, with its amount of direction x speed x step, and the
// game state it waits for.
#include <functional>

#include "movement/behaviour_auto_move.h"
#include "tests/movement/movement_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

using AutoMoveTest = MovementTest;
using MoveType = Behaviour_AutoMove::MoveType;

// Each case builds a fresh mover in empty space, runs one fixed step and compares the distance
// covered with the table, then destroys the mover so that the next one can start from the same
// spot.
TEST_F(AutoMoveTest, EachMoveTypeMovesByDirectionTimesSpeedTimesStep)
{
    struct Case {
        MoveType type;
        glm::vec3 velocity;  // of the body after one step
        glm::vec3 moved;     // how far it went in that step
    };
    // direction (1, 0, 0.5) at speed 10: 0.2 along x and 0.1 along z per step of 0.02.
    const glm::vec3 move{0.2f, 0, 0.1f};
    // The same amount, (0.2, 0, 0.1), means something different in each mode. As a force it adds
    // 0.2 * 0.02 = 0.004 to the x velocity, which moves the body 0.004 * 0.02 = 0.00008 in the
    // step. As a velocity it moves the body 0.2 * 0.02 = 0.004. The last three modes use it as the
    // displacement itself, 0.2.
    const Case cases[] = {
        {MoveType::RigidbodyForce, move * 0.02f, move * 0.02f * 0.02f},
        {MoveType::RigidbodyVelocity, move, move * 0.02f},
        {MoveType::RigidbodyMovePosition, {0, 0, 0}, move},
        {MoveType::DirectTranslate, {0, 0, 0}, move},
        {MoveType::CharacterController, {0, 0, 0}, move},
    };
    for (const Case& test : cases) {
        Object& mover = Character({0, 30, 0});
        if (test.type == MoveType::CharacterController) {
            Controller(mover);
        } else {
            Rigidbody& body = mover.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            // The two modes that place the object themselves get a kinematic body, so the
            // simulation adds no movement of its own.
            body.SetKinematic(test.type == MoveType::RigidbodyMovePosition || test.type == MoveType::DirectTranslate);
            mover.AddComponent<SphereCollider>();
        }
        auto& autoMove = mover.AddComponent<Behaviour_AutoMove>();
        autoMove.moveType = test.type;
        autoMove.moveDirection = {1, 0, 0.5f};
        autoMove.moveSpeed = 10.0f;
        // This frame has no length, so the distance measured below comes from the single fixed
        // step.
        Frames(1, 0.0f);
        Steps(1);
        ExpectNear(mover.transform().Position() - glm::vec3(0, 30, 0), test.moved, 1e-5f);
        ExpectNear(autoMove.velocity(), move, 1e-6f);
        // A kinematic body is skipped here and the controller case adds no body, so the zero
        // velocities in the table are not compared.
        if (Rigidbody* body = mover.GetComponent<Rigidbody>(); body && !body->IsKinematic())
            ExpectNear(body->Velocity(), test.velocity, 1e-6f);
        engine().Destroy(mover);
        Frames(1, 0.0f);
    }
}

// Gravity stays on here. The mover sets x to 50 * 0.02 = 1 every step and leaves y alone, so five
// steps of falling add up to -0.981.
TEST_F(AutoMoveTest, AVelocityMoverLeavesTheAxesItDoesNotMoveAlong)
{
    Object& mover = Character({0, 30, 0});
    Rigidbody& body = mover.AddComponent<Rigidbody>();
    mover.AddComponent<SphereCollider>();
    auto& autoMove = mover.AddComponent<Behaviour_AutoMove>();
    autoMove.moveType = MoveType::RigidbodyVelocity;
    autoMove.moveDirection = {1, 0, 0};
    autoMove.moveSpeed = 50.0f;
    Steps(5);
    ExpectNear(body.Velocity(), {1, -9.81f * 0.02f * 5, 0}, 1e-4f);  // still falling
    // Stopping clears the whole velocity of the body, the fall included, and not just the axis the
    // mover was driving.
    autoMove.StopMoving();
    EXPECT_EQ(autoMove.moveSpeed, 0.0f);
    ExpectNear(body.Velocity(), {0, 0, 0}, 0.0f);
}

TEST_F(AutoMoveTest, ItStandsStillOutsideTheRequiredStateUnlessToldNotToCare)
{
    GameManager& game = Game(GameState::Pause);
    Object& mover = Character({0, 0, 0});
    auto& autoMove = mover.AddComponent<Behaviour_AutoMove>();
    autoMove.moveType = MoveType::DirectTranslate;
    autoMove.moveDirection = {0, 0, 1};
    autoMove.SetMoveSpeed(5.0f);
    // UpdateSpeed adds to the speed already set: 5 + 5 = 10, which is 0.2 per step. That gives the
    // 0.6 after three steps further down.
    autoMove.UpdateSpeed(5.0f);
    Steps(3);
    EXPECT_EQ(autoMove.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(mover.transform().Position(), glm::vec3(0.0f));
    autoMove.dontRequideGameState = true;
    Steps(3);
    ExpectNear(mover.transform().Position(), {0, 0, 0.6f}, 1e-5f);
    autoMove.dontRequideGameState = false;
    // With the override off again, the mover goes on only because the state is now Play: two more
    // steps of 0.2 take it from 0.6 to 1.0.
    game.gameState = GameState::Play;
    Steps(2);
    ExpectNear(mover.transform().Position(), {0, 0, 1.0f}, 1e-5f);
}

}  // namespace
}  // namespace Zorvikon::Testing
