// The slide mover: the finger's sideways movement as a wanted velocity, eased into by a
// character controller and pushed into a rigid body.
#include "engine/input/touch_input.h"
#include "movement/behaviour_slide_follow.h"
#include "tests/movement/movement_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class SlideFollowTest : public MovementTest {
protected:
    Object& slider = Character({0, 30, 0});
    Behaviour_SlideFollow& slide = slider.AddComponent<Behaviour_SlideFollow>();
};

TEST_F(SlideFollowTest, ACharacterEasesIntoTheFingersPaceAndOutWhenItLifts)
{
    Controller(slider);
    slide._movementType = Behaviour_SlideFollow::MovementType::CharacterController;
    slide._slideSensibility = 0.5f;
    TouchInput::Of(engine()).InjectDown(0, {500, 500});
    Frames(1, 0.01f);
    TouchInput::Of(engine()).InjectMove(0, {520, 500});  // 20 pixels: 10 units per frame wanted
    Frames(1, 0.01f);
    ExpectNear(slide.targetVelocity(), {10, 0, 0}, 1e-5f);
    ExpectNear(slide.currentVelocity(), {1, 0, 0}, 1e-5f);  // 100 per second for 0.01 s
    EXPECT_NEAR(slider.transform().Position().x, 1.0f, 1e-4f);
    TouchInput::Of(engine()).InjectUp(0, {520, 500});
    Frames(1, 0.005f);
    ExpectNear(slide.targetVelocity(), {0, 0, 0}, 0.0f);
    ExpectNear(slide.currentVelocity(), {0.5f, 0, 0}, 1e-5f);
    Frames(1, 0.01f);
    ExpectNear(slide.currentVelocity(), {0, 0, 0}, 0.0f);
}

TEST_F(SlideFollowTest, ABodyIsPushedByThePaceAsAnAccelerationEveryStep)
{
    Rigidbody& body = slider.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    slider.AddComponent<SphereCollider>();
    slide._slideSensibility = 1.0f;
    TouchInput::Of(engine()).InjectDown(0, {500, 500});
    Steps(1);
    TouchInput::Of(engine()).InjectMove(0, {510, 500});
    Frames(1, 0.0f);  // the finger moved: 10 wanted
    Steps(1);
    // 10 x 0.02 as an acceleration for one step of 0.02.
    ExpectNear(body.Velocity(), {10.0f * 0.02f * 0.02f, 0, 0}, 1e-6f);
}

}  // namespace
}  // namespace Zorvikon::Testing
