// The camera's projection: which way is right and up, the field of view and aspect, the
// round trips between world, viewport and screen, rays through pixels, and the main camera.
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// Places cameras at known poses and checks the projection from world to viewport and screen, the
// way back, and the choice of the main camera. The constructor fixes a portrait screen of 1080 by
// 1920, because the aspect comes from the engine's screen and not from the camera. MakeCamera
// poses and tags the object before adding the camera, so the component starts out complete.
class CameraTest : public EngineTest {
protected:
    CameraTest() { Screen::Of(engine()).SetSize(1080.0f, 1920.0f); }

    Camera& MakeCamera(glm::vec3 position, glm::quat rotation, bool tagged = true)
    {
        Object& object = engine().CreateObject("camera");
        if (tagged) object.SetTag("MainCamera");
        object.transform().SetPosition(position);
        object.transform().SetRotation(rotation);
        return object.AddComponent<Camera>();
    }

    // Tilted down by 60 degrees, looking along +z: how the demos look at a board.
    static glm::quat Tilted() { return glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)); }
};

TEST_F(CameraTest, LooksAlongItsForwardWithRightAndUpOnScreen)
{
    Camera& camera = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0));
    // The viewport runs from 0 to 1 with its centre at 0.5, and z carries the distance along the
    // camera's forward. A point behind the camera therefore has a negative z.
    ExpectNear(camera.WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5.0f});
    EXPECT_GT(camera.WorldToViewportPoint({1, 0, 5}).x, 0.5f);
    EXPECT_GT(camera.WorldToViewportPoint({0, 1, 5}).y, 0.5f);
    EXPECT_LT(camera.WorldToViewportPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, TheViewSpansTheVerticalFieldOfViewAndTheScreensAspect)
{
    Camera& camera = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0));
    camera.fieldOfView = 90.0f;  // at distance 4 the view is 8 high
    // Half the height at distance 4 is 4 * tan(45 degrees) = 4, and the portrait aspect narrows
    // that to a half width of 2.25.
    const float halfWidth = 4.0f * 1080.0f / 1920.0f;
    ExpectNear(camera.WorldToViewportPoint({0, 4, 4}), {0.5f, 1.0f, 4.0f});
    ExpectNear(camera.WorldToViewportPoint({-halfWidth, -4, 4}), {0.0f, 0.0f, 4.0f});
    // The result is in pixels, up to 1920, so the tolerance is wider than for the viewport.
    ExpectNear(camera.WorldToScreenPoint({halfWidth, 4, 4}), {1080.0f, 1920.0f, 4.0f}, 0.05f);
    Screen::Of(engine()).SetSize(1920.0f, 1080.0f);  // landscape: wider view, same height
    ExpectNear(camera.WorldToViewportPoint({4.0f * 1920.0f / 1080.0f, 4, 4}), {1.0f, 1.0f, 4.0f});
}

TEST_F(CameraTest, ScreenPointsRoundTripAndRaysPassThroughTheWorldPoint)
{
    const struct {
        glm::vec3 position;
        glm::quat rotation;
    } cameras[] = {
        {{0, 0, 0}, glm::quat(1, 0, 0, 0)},
        {{2, 8, -4}, Tilted()},
        {{-3, 5, 7}, glm::angleAxis(glm::radians(200.0f), glm::vec3(0, 1, 0)) * Tilted()},
    };
    const glm::vec3 points[] = {{0, 0, 6}, {2, 0, 2}, {4.5f, 0.5f, 4.5f}, {-1, 1, 3}};
    for (const auto& pose : cameras) {
        Camera& camera = MakeCamera(pose.position, pose.rotation);
        for (glm::vec3 point : points) {
            const glm::vec3 screen = camera.WorldToScreenPoint(point);
            // A point behind the camera or nearer than the near plane is not in view and has no
            // ray to pass through it, so it is left out for this pose.
            if (screen.z <= camera.nearClipPlane) continue;
            ExpectNear(camera.ScreenToWorldPoint(screen), point);
            const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
            // The nearest place on the ray's line to the point. If it equals the point, the ray
            // passes through it; the dot product is a distance only because the direction has
            // length 1.
            const glm::vec3 along = ray.origin + ray.direction * glm::dot(point - ray.origin, ray.direction);
            ExpectNear(along, point);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // Rays start on the near plane, not at the camera's position.
            EXPECT_NEAR(camera.WorldToViewportPoint(ray.origin).z, camera.nearClipPlane, 1e-4f);
        }
        engine().Destroy(camera.object());
        Frames(1);
    }
}

TEST_F(CameraTest, ClipPlanesThatMakeNoSenseStillGiveNumbers)
{
    Camera& camera = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0));
    // No near distance, a far plane behind the camera and no opening angle: used as they are,
    // these would divide by zero, so the camera has to replace them with usable values.
    camera.nearClipPlane = 0.0f;
    camera.farClipPlane = -5.0f;
    camera.fieldOfView = 0.0f;
    const glm::vec3 viewport = camera.WorldToViewportPoint({1, 1, 5});
    EXPECT_TRUE(std::isfinite(viewport.x) && std::isfinite(viewport.y));
    const Ray ray = camera.ScreenPointToRay({10, 10});
    EXPECT_TRUE(ray.IsValid());
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedForIt)
{
    Camera& untagged = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0), false);
    EXPECT_EQ(Camera::Main(engine()), nullptr);
    Camera& first = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0));
    Camera& second = MakeCamera({0, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(Camera::Main(engine()), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine()), &second);
    // Order follows the time of enabling, not of creation, so a camera that is switched off and on
    // goes to the back.
    first.SetEnabled(true);  // enabled again: now after the second
    EXPECT_EQ(Camera::Main(engine()), &second);
    engine().Destroy(second.object());
    Frames(1);
    EXPECT_EQ(Camera::Main(engine()), &first);
    // The tag is looked up when the main camera is asked for. This camera has been enabled
    // longest, so it comes first as soon as it has the tag.
    untagged.object().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(engine()), &untagged);
}

}  // namespace
}  // namespace Zorvikon::Testing
