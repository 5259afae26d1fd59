// The auto rotator: its pace about its own axes every frame, its body's spin in rigidbody
// mode, and a random start on the axes it turns about.
#include <glm/gtc/quaternion.hpp>

#include "movement/behaviour_auto_rotate.h"
#include "tests/movement/movement_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

using AutoRotateTest = MovementTest;

TEST_F(AutoRotateTest, ItTurnsAboutItsOwnAxesAtItsPace)
{
    Object& wheel = Character({0, 0, 0});
    wheel.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto& rotate = wheel.AddComponent<Behaviour_AutoRotate>();
    rotate.speedAndDirections = {0, 90, 0};  // about its own up, which now lies along world -z
    Frames(1, 0.5f);
    const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(glm::abs(glm::dot(wheel.transform().Rotation(), expected)), 1.0f, 1e-6f);
}

TEST_F(AutoRotateTest, InRigidbodyModeItSetsTheSpinToThePaceTimesTheStep)
{
    Object& wheel = Character({0, 30, 0});
    Rigidbody& body = wheel.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetAngularDrag(0.0f);
    wheel.AddComponent<SphereCollider>();
    auto& rotate = wheel.AddComponent<Behaviour_AutoRotate>();
    rotate.rigidbodyMode = true;
    rotate.speedAndDirections = {0, 90, 0};
    Steps(1);
    ExpectNear(body.AngularVelocity(), {0, 90.0f * 0.02f, 0}, 1e-3f);
}

TEST_F(AutoRotateTest, ARandomStartTurnsOnlyTheAxesWithAPace)
{
    for (int round = 0; round < 20; ++round) {
        Object& wheel = Character({0, 0, 0});
        auto& rotate = wheel.AddComponent<Behaviour_AutoRotate>();
        wheel.SetActive(false);
        rotate.speedAndDirections = {0, 30, 0};
        rotate.randomizeStart = true;
        wheel.SetActive(true);
        // Only about y: forward stays level, up stays up.
        ExpectNear(wheel.transform().Up(), {0, 1, 0}, 1e-5f);
        engine().Destroy(wheel);
    }
    Frames(1, 0.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
