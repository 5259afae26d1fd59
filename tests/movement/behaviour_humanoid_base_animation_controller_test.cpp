// The humanoid animation feed: "MovementAmount" from whichever mover the character has,
// only on the ground, and "OnAir" from the ground detector's landings and take-offs.
#include "engine/animation/animator.h"
#include "movement/agent_speed.h"
#include "movement/behaviour_auto_move.h"
#include "movement/behaviour_ground_detector.h"
#include "movement/behaviour_humanoid_base_animation_controller.h"
#include "movement/behaviour_joystick_controllable.h"
#include "tests/movement/movement_fixture.h"

namespace Zorvikon::Testing {
namespace {

class HumanoidAnimationTest : public MovementTest {
protected:
    // The character must be declared before the animator and the feed, which are added to it as
    // the members are built.
    Object& character = Character({0, 0.02f, 0});
    Animator& animator = character.AddComponent<Animator>();
    Behaviour_HumanoidBaseAnimationController& feed = character.AddComponent<Behaviour_HumanoidBaseAnimationController>();

    void SetUp() override
    {
        // The feed writes to these two parameters by name, so the names and types here have to
        // match the ones it uses.
        animator.AddParameter("MovementAmount", AnimatorParameterType::Float);
        animator.AddParameter("OnAir", AnimatorParameterType::Bool);
        feed._animator = &animator;
    }
    float Amount() const { return animator.GetFloat("MovementAmount"); }
};

TEST_F(HumanoidAnimationTest, AControllerWalkingAtHalfItsSpeedIsHalfWayAndNotUpdatedInTheAir)
{
    Floor();
    Controller(character);
    auto& mover = character.AddComponent<Behaviour_JoystickControllable>();
    mover._movementType = Behaviour_JoystickControllable::MovementType::CharacterController;
    mover._speed = 4.0f;
    feed._joystickController = &mover;
    Object& feet = engine().CreateObject("feet", &character);
    feet.transform().SetLocalPosition({0, 0.05f, 0});
    auto& detector = feet.AddComponent<Behaviour_GroundDetector>();
    detector._range = 0.2f;
    feed._groundDetector = &detector;
    // The character goes on layer 2 and the ray looks only at layer 0, so the detector cannot take
    // the character's own collider for ground.
    character.SetLayer(2);
    detector._groundLayer = LayerMask::Of({0});
    // Walking at 2 of 4 by code, in the frame's late step.
    struct Strider : Component {
        // Scaling by the frame time gives 2 units per second at any frame length. The small push
        // down keeps the controller on the floor.
        void OnFrame() override { GetComponent<CharacterController>()->Move({2.0f * engine().time().DeltaTime(), -0.01f, 0}); }
    };
    // The mover is switched off so that it does not move the character itself. The feed still
    // takes the top speed of 4 from it, so 2 / 4 gives 0.5.
    mover.SetEnabled(false);
    character.AddComponent<Strider>();
    Frames(3);
    EXPECT_NEAR(Amount(), 0.5f, 1e-3f);
    EXPECT_FALSE(animator.GetBool("OnAir"));
    // At a height of 3 the floor is far beyond the ray of 0.2, so the detector reports a take-off.
    character.transform().SetPosition({0, 3, 0});
    Frames(1);
    EXPECT_TRUE(animator.GetBool("OnAir"));
    // The source of the speed changes in mid-air, and the amount must still not be worked out
    // again.
    feed._useCustomInput = true;
    Frames(1);
    EXPECT_NEAR(Amount(), 0.5f, 1e-3f);  // in the air: left as it was
}

TEST_F(HumanoidAnimationTest, CustomSpeedsOfNothingOverNothingAreZero)
{
    struct Case {
        float current;
        float maximum;
        float amount;
    };
    feed._useCustomInput = true;
    // A maximum of zero gives an amount of zero whatever the current speed. A plain division would
    // send NaN or infinity to the animator. No ground detector is set in this test, and the amount
    // is still written.
    for (const Case& test : {Case{3, 4, 0.75f}, Case{0, 0, 0}, Case{1, 0, 0}, Case{-1, 0, 0}}) {
        feed.SetCustomCurrentSpeed(test.current);
        feed.SetCustomMaxSpeed(test.maximum);
        Frames(1);
        EXPECT_EQ(Amount(), test.amount) << test.current << " / " << test.maximum;
    }
}

TEST_F(HumanoidAnimationTest, AnAutoMoverIsAllOrNothingAndATransformMoverNothing)
{
    auto& autoMove = character.AddComponent<Behaviour_AutoMove>();
    autoMove.moveType = Behaviour_AutoMove::MoveType::DirectTranslate;
    autoMove.moveDirection = {1, 0, 0};
    autoMove.moveSpeed = 0.3f;
    feed._autoMove = &autoMove;
    Steps(1);
    // Any movement counts as full: a speed of 0.3 gives 1 and not a fraction.
    EXPECT_EQ(Amount(), 1.0f);
    autoMove.moveSpeed = 0.0f;
    Steps(1);
    EXPECT_EQ(Amount(), 0.0f);

    auto& mover = character.AddComponent<Behaviour_JoystickControllable>();
    mover._movementType = Behaviour_JoystickControllable::MovementType::Transform;
    // The auto mover runs again, and alone it would give 1. The zero below therefore shows that
    // the joystick mover comes first when both are set, and that its Transform mode gives no
    // amount.
    autoMove.moveSpeed = 0.3f;
    feed._joystickController = &mover;
    Steps(1);
    EXPECT_EQ(Amount(), 0.0f);
}

// An agent of the navigation kind: how fast it goes, and at most.
class Walker : public Component, public AgentSpeed {
public:
    // The length of this velocity over the maximum gives the amount: 1.5 / 2 = 0.75.
    glm::vec3 AgentVelocity() const override { return {0, 0, 1.5f}; }
    float AgentMaxSpeed() const override { return 2.0f; }
};

TEST_F(HumanoidAnimationTest, ANavigationAgentTellsItsPace)
{
    feed._agent = &character.AddComponent<Walker>();
    Frames(1);
    EXPECT_EQ(Amount(), 0.75f);
    feed._agent.Reset();
    feed._pathAgent = &character.AddComponent<Walker>();
    // The amount is cleared first, so the 0.75 below must have been written by way of _pathAgent
    // and cannot be left over from _agent.
    animator.SetFloat("MovementAmount", 0.0f);
    Frames(1);
    EXPECT_EQ(Amount(), 0.75f);
}

}  // namespace
}  // namespace Zorvikon::Testing
