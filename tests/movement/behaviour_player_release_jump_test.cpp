// The release jump: a lifted finger on the ground in play jumps at the end of the frame,
// gravity carries it, landing fades the forward push; no jump in the air or while paused.
#include <cmath>

#include "engine/input/touch_input.h"
#include "movement/behaviour_ground_detector.h"
#include "movement/behaviour_player_release_jump.h"
#include "tests/movement/movement_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class PlayerReleaseJumpTest : public MovementTest {
protected:
    Object& character = Character({0, 0.02f, 0});
    Behaviour_GroundDetector* detector = nullptr;
    Behaviour_PlayerReleaseJump* jump = nullptr;
    int jumps = 0;
    int ends = 0;

    void SetUp() override
    {
        Floor();
        Controller(character);
        character.SetLayer(4);
        Object& feet = engine().CreateObject("feet", &character);
        feet.transform().SetLocalPosition({0, 0.05f, 0});
        detector = &feet.AddComponent<Behaviour_GroundDetector>();
        detector->_range = 0.2f;
        detector->_groundLayer = LayerMask::Of({0});
        jump = &character.AddComponent<Behaviour_PlayerReleaseJump>();
        jump->_jumpUpForce = 2.0f;
        jump->_jumpForwardForce = 3.0f;
        jump->OnJump.AddAuthored([this] { ++jumps; });
        jump->OnEndJump.AddAuthored([this] { ++ends; });
        Frames(3);  // subscribed at the end of the first frame, and grounded
    }
    void Release()
    {
        TouchInput::Of(engine()).InjectDown(0, {500, 500});
        TouchInput::Of(engine()).InjectUp(0, {500, 500});
    }
};

TEST_F(PlayerReleaseJumpTest, ALiftedFingerJumpsAtTheEndOfTheFrame)
{
    ASSERT_TRUE(detector->isGrounded());
    Release();
    Frames(1);
    EXPECT_EQ(jumps, 1);
    EXPECT_FLOAT_EQ(jump->verticalVelocity().y, std::sqrt(60.0f));
    ExpectNear(jump->horizontalVelocity(), {0, 0, 3}, 1e-6f);
    // It rises, comes down, and on landing the push fades.
    float top = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        top = std::max(top, character.transform().Position().y);
    }
    EXPECT_NEAR(top, 2.0f, 0.15f);
    EXPECT_TRUE(detector->isGrounded());
    EXPECT_EQ(ends, 1);
    ExpectNear(jump->horizontalVelocity(), {0, 0, 0}, 0.0f);
}

TEST_F(PlayerReleaseJumpTest, NoJumpInTheAirOrWhileThePlayIsPaused)
{
    character.transform().SetPosition({0, 5, 0});
    Frames(2);
    ASSERT_FALSE(detector->isGrounded());
    Release();
    Frames(2);
    EXPECT_EQ(jumps, 0);
    character.transform().SetPosition({0, 0.02f, 0});
    Frames(2);
    Game(GameState::Pause);
    Release();
    Frames(2);
    EXPECT_EQ(jumps, 0);
}

TEST_F(PlayerReleaseJumpTest, DisabledItHearsNeitherFingersNorLandingsAndComesBackOnce)
{
    jump->SetEnabled(false);
    Release();
    Frames(2);
    EXPECT_EQ(jumps, 0);
    // A landing while disabled does not end a jump either.
    character.transform().SetPosition({0, 1, 0});
    Frames(2);
    ASSERT_FALSE(detector->isGrounded());
    character.transform().SetPosition({0, 0.02f, 0});
    Frames(2);
    ASSERT_TRUE(detector->isGrounded());
    EXPECT_EQ(ends, 0);
    // Off and on again within one frame: subscribed once, at the end of the next frame.
    jump->SetEnabled(true);
    jump->SetEnabled(false);
    jump->SetEnabled(true);
    Frames(2);
    Release();
    Frames(1);
    EXPECT_EQ(jumps, 1);
    Frames(120);
    EXPECT_EQ(ends, 1);
}

TEST_F(PlayerReleaseJumpTest, ALongFallStopsGainingSpeedAtTheTerminalVelocity)
{
    jump->_terminalVelocity = 10.0f;
    character.transform().SetPosition({0, 500, 0});
    Frames(120);
    EXPECT_FLOAT_EQ(jump->verticalVelocity().y, -10.0f);
}

TEST_F(PlayerReleaseJumpTest, AGravityPullingUpGivesNoJumpSpeedNeverANumberThatIsNot)
{
    jump->_gravity = 15.0f;
    Release();
    Frames(1);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(jump->verticalVelocity().y, 0.0f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "has no upward speed"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
