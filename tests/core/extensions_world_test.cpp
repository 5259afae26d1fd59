// The conveniences on the world: colliders at a position, whether a camera shows a
// transform, the edges of a box as debug lines, camera shakes, and a torque toward a
// direction.
#include <limits>

#include "core/extensions.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/camera/virtual_camera_aim.h"
#include "engine/camera/virtual_camera_noise.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_lines.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ExtensionWorldTest = EngineTest;

TEST_F(ExtensionWorldTest, IsPositionInColliderAsksWhetherAnyColliderIsThere)
{
    const auto place = [&](glm::vec3 position, bool trigger) {
        Object& object = engine().CreateObject("box");
        object.transform().SetPosition(position);
        object.SetLayer(7);
        object.AddComponent<BoxCollider>().SetTrigger(trigger);
    };
    place({0, 0, 0}, false);
    place({0.5f, 0, 0}, false);
    place({10, 0, 0}, true);
    EXPECT_TRUE(Extension_Vector3::IsPositionInCollider({0.25f, 0, 0}));  // inside two
    EXPECT_FALSE(Extension_Vector3::IsPositionInCollider({5, 0, 0}));
    EXPECT_TRUE(Extension_Vector3::IsPositionInCollider({5, 0, 0}, 4.6f));
    EXPECT_TRUE(Extension_Vector3::IsPositionInCollider({10, 0, 0}));  // triggers count
    EXPECT_FALSE(Extension_Vector3::IsPositionInCollider({10, 0.7f, 0}));
}

TEST_F(ExtensionWorldTest, IsOutOfCameraTestsTheViewportsOwnRangeAndWhatIsBehind)
{
    Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
    Object& eye = engine().CreateObject("camera");
    eye.transform().SetPosition({3, 4, -2});
    eye.transform().SetRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0)));
    const Camera& camera = eye.AddComponent<Camera>();
    Transform& target = engine().CreateObject("target").transform();
    struct Case {
        glm::vec3 viewport;
        bool out;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 5}, false}, {{1.0f, 0.5f, 5}, false},  {{0.0f, 0.0f, 5}, false}, {{1.01f, 0.5f, 5}, true},
        {{-0.5f, 0.5f, 5}, true}, {{-1.01f, 0.5f, 5}, true}, {{0.5f, 1.2f, 5}, true},  {{0.5f, -0.3f, 5}, true},
        {{0.5f, 0.5f, -5}, true},
    };
    for (const Case& c : cases) {
        target.SetPosition(camera.ViewportToWorldPoint(c.viewport));
        EXPECT_EQ(Extension_Transform::IsOutOfCamera(target, camera), c.out)
            << c.viewport.x << ", " << c.viewport.y << ", " << c.viewport.z;
    }
}

TEST_F(ExtensionWorldTest, DrawBoundsDrawsTheBottomTheTopAndTheUprightEdges)
{
    Extension_Bounds::DrawBounds(Bounds::FromMinMax({0, 0, 0}, {1, 2, 3}), Color::Cyan(), 1.5f);
    const std::vector<DebugLines::Line>& lines = DebugLines::Of(engine()).Lines();
    ASSERT_EQ(lines.size(), 12u);
    const glm::vec3 bottom[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {0, 0, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 next = bottom[(i + 1) % 4];
        EXPECT_EQ(lines[i].from, bottom[i]);
        EXPECT_EQ(lines[i].to, next);
        EXPECT_EQ(lines[4 + i].from, bottom[i] + glm::vec3(0, 2, 0));
        EXPECT_EQ(lines[4 + i].to, next + glm::vec3(0, 2, 0));
        EXPECT_EQ(lines[8 + i].from, bottom[i]);
        EXPECT_EQ(lines[8 + i].to, bottom[i] + glm::vec3(0, 2, 0));
    }
    for (const DebugLines::Line& line : lines) {
        EXPECT_EQ(line.color, Color::Cyan());
        EXPECT_DOUBLE_EQ(line.until, engine().time().GameTime() + 1.5f);
    }
}

class ShakeTest : public EngineTest {
protected:
    ShakeTest()
    {
        Object& object = engine().CreateObject("Shot");
        shot = &object.AddComponent<VirtualCamera>();
        noise = &object.AddComponent<VirtualCameraNoise>();
        noise->amplitudeGain = 0.0f;
        noise->frequencyGain = 0.7f;
        Frames(1);
    }

    VirtualCamera* shot = nullptr;
    VirtualCameraNoise* noise = nullptr;
};

TEST_F(ShakeTest, RaisesTheAmplitudeForItsTimeAndLeavesTheFrequencyAlone)
{
    Extension_VirtualCamera::Shake(shot, 0.5f, 3.0f);
    EXPECT_EQ(noise->amplitudeGain, 3.0f);
    Frames(4, 0.1f);
    EXPECT_EQ(noise->amplitudeGain, 3.0f);
    Frames(1, 0.1f);  // 0.5 s of game time
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_EQ(noise->frequencyGain, 0.7f);
}

TEST_F(ShakeTest, TheFirstShakesResetEndsASecondOneEarly)
{
    Extension_VirtualCamera::Shake(shot, 1.0f, 2.0f);
    Frames(5, 0.1f);
    Extension_VirtualCamera::Shake(shot, 1.0f, 4.0f);
    EXPECT_EQ(noise->amplitudeGain, 4.0f);
    Frames(5, 0.1f);  // the first shake's time is up
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(ShakeTest, ShakesThatCannotBeDoneChangeNothingAndSaySo)
{
    Object& plain = engine().CreateObject("Plain");
    auto& still = plain.AddComponent<VirtualCamera>();
    plain.AddComponent<VirtualCameraAim>();
    Frames(1);
    Extension_VirtualCamera::Shake(&still, 1.0f, 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The virtual camera \"Plain\" has no noise component to shake."));
    Extension_VirtualCamera::Shake(nullptr, 1.0f, 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The virtual camera has no noise component to shake."));
    noise->SetEnabled(false);
    Extension_VirtualCamera::Shake(shot, 1.0f, 2.0f);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_EQ(log.CountOf(LogLevel::Error), 3u);
}

TEST_F(ShakeTest, DegenerateTimesAndIntensitiesNeverLeaveTheCameraShakingOrNotANumber)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float time;
        float intensity;
        float during;  // the amplitude gain right after
    } cases[] = {
        {nan, 2.0f, 2.0f}, {infinity, 2.0f, 2.0f}, {-1.0f, 2.0f, 2.0f},  // end at the next frame
        {1.0f, nan, 0.0f}, {1.0f, infinity, 0.0f},                       // skipped
        {0.0f, 2.0f, 2.0f},
    };
    for (const auto& c : cases) {
        Extension_VirtualCamera::Shake(shot, c.time, c.intensity);
        EXPECT_EQ(noise->amplitudeGain, c.during) << c.time << " " << c.intensity;
        Frames(1, 0.1f);
        EXPECT_EQ(noise->amplitudeGain, 0.0f) << c.time << " " << c.intensity;
    }
}

TEST_F(ShakeTest, AResetDueAfterTheCameraIsGoneDoesNothing)
{
    Extension_VirtualCamera::Shake(shot, 0.5f, 2.0f);
    engine().Destroy(shot->object());
    Frames(10, 0.1f);  // the reset comes due with no camera to reach
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
}

TEST_F(ExtensionWorldTest, RotateTowardWithTorqueTurnsByTheAngleTimesTheCrossProduct)
{
    struct Case {
        const char* name;
        glm::vec3 look;
        glm::vec3 spin;  // after one step of 0.02 s, for a ball of inertia 0.1 and speed 0.01
    };
    const Case cases[] = {
        // Facing +z, looking +x: 90 degrees about +y, the cross product (0, 1, 0).
        {"a quarter turn away", {1, 0, 0}, {0, 90.0f * 0.01f / 0.1f * 0.02f, 0}},
        // Twice as long a look doubles the cross product, not the angle.
        {"a longer look", {2, 0, 0}, {0, 2.0f * 90.0f * 0.01f / 0.1f * 0.02f, 0}},
        {"already facing it", {0, 0, 3}, {0, 0, 0}},
        {"straight away from it", {0, 0, -1}, {0, 0, 0}},
        {"a look of no length", {0, 0, 0}, {0, 0, 0}},
    };
    PhysicsWorld::Install(engine());
    for (const Case& test : cases) {
        Object& ball = engine().CreateObject("ball");
        ball.transform().SetPosition({0, 50, 0});
        ball.AddComponent<SphereCollider>();
        Rigidbody& body = ball.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        Extension_Rigidbody::RotateTowardWithTorque(body, test.look, 0.01f);
        Frames(1, 0.02f);
        const glm::vec3 spin = body.AngularVelocity();
        EXPECT_NEAR(spin.x, test.spin.x, 1e-4f) << test.name;
        EXPECT_NEAR(spin.y, test.spin.y, 1e-4f) << test.name;
        EXPECT_NEAR(spin.z, test.spin.z, 1e-4f) << test.name;
        engine().Destroy(ball);
        Frames(1, 0.0f);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
