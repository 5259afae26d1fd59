// The swipe dash: a quick flick's release dashes sideways, a slow one does not; a body
// gets a change of velocity, a character controller the dash's own tween of steps.
#include "engine/input/touch_input.h"
#include "movement/behaviour_swipe_dash.h"
#include "tests/movement/movement_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class SwipeDashTest : public MovementTest {
protected:
    Object& dasher = Character({0, 30, 0});
    Behaviour_SwipeDash& dash = dasher.AddComponent<Behaviour_SwipeDash>();

    // A finger that moves `last` in its last frame and lifts at once.
    void Flick(float last)
    {
        TouchInput::Of(engine()).InjectDown(0, {500, 500});
        Frames(1, 0.0f);
        TouchInput::Of(engine()).InjectMove(0, {500.0f + last, 500});
        TouchInput::Of(engine()).InjectUp(0, {500.0f + last, 500});
        Frames(1, 0.0f);
    }
};

TEST_F(SwipeDashTest, OnlyAFlickPastTheThresholdDashesABody)
{
    Rigidbody& body = dasher.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    dasher.AddComponent<SphereCollider>();
    dash._dashAmount = 6.0f;
    Flick(0.05f);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
    Flick(-0.2f);
    ExpectNear(body.Velocity(), {-6, 0, 0}, 1e-6f);
}

TEST_F(SwipeDashTest, ACharacterDashesByTheTweensSteps)
{
    Controller(dasher);
    dash._movementType = Behaviour_SwipeDash::MovementType::CharacterController;
    dash._dashAmount = 1.0f;
    dash._dashTime = 0.2f;
    Flick(30.0f);
    // Each frame: m = m + t (target - 2m), then a move by m, with t the eased tween value.
    glm::vec3 step(0.0f);
    float x = 0.0f;
    for (int frame = 1; frame <= 4; ++frame) {
        Frames(1, 0.05f);
        const float linear = static_cast<float>(frame) * 0.25f;
        const float t = 1.0f - (1.0f - linear) * (1.0f - linear);
        step += t * (glm::vec3(1, 0, 0) - 2.0f * step);
        x += step.x;
        EXPECT_NEAR(dasher.transform().Position().x, x, 1e-4f) << frame;
    }
    Frames(3, 0.05f);
    EXPECT_NEAR(dasher.transform().Position().x, x, 1e-4f);
    EXPECT_NE(x, 1.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
