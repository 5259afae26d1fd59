// Panning: nothing until the finger passes the swipe threshold, then every movement moves
// the camera the other way through the mappings and the smoothed frame time, each axis
// stopping where a move would reach its limit.
#include "engine/input/touch_input.h"
#include "movement/behaviour_pan_camera_move.h"
#include "tests/support/camera_rig.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class PanCameraMoveTest : public CameraRigTest {
protected:
    PanCameraMoveTest()
    {
        camera->transform().SetPosition({1, 5, -2});
        pan = &engine().CreateObject("Pan").AddComponent<Behaviour_PanCameraMove>();
        pan->movementSpeed = 1.0f;
        pan->FromScreenXTo = {1, 0, 0};
        pan->FromScreenYTo = {0, 0, 1};
        Frames(1, kFrame);
    }

    void Down(glm::vec2 at)
    {
        finger = at;
        TouchInput::Of(engine()).InjectDown(0, finger);
        Frames(1, kFrame);
    }
    void Drag(glm::vec2 by, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            finger += by;
            TouchInput::Of(engine()).InjectMove(0, finger);
            Frames(1, kFrame);
        }
    }

    static constexpr float kFrame = 0.25f;  // with speed 1: a quarter unit a pixel
    Behaviour_PanCameraMove* pan = nullptr;
    glm::vec2 finger{0.0f};
};

TEST_F(PanCameraMoveTest, NothingMovesUntilTheThresholdThenEveryMovementPans)
{
    EXPECT_EQ(pan->cameraStartPosition, glm::vec3(1, 5, -2));
    Down({500, 500});
    Drag({4, 0});  // within the 10 pixels of the threshold
    Drag({4, 0});
    ExpectNear(camera->transform().Position(), {1, 5, -2});
    EXPECT_FALSE(pan->hasSwiped);
    Drag({4, 0});  // 12 pixels from the start: past it, and this movement pans
    EXPECT_TRUE(pan->hasSwiped);
    ExpectNear(camera->transform().Position(), {0, 5, -2});
    Drag({-1, 2});  // small movements pan now
    ExpectNear(camera->transform().Position(), {0.25f, 5, -2.5f});
    TouchInput::Of(engine()).InjectUp(0, finger);
    Frames(2, kFrame);
    EXPECT_FALSE(pan->hasSwiped);
}

TEST_F(PanCameraMoveTest, AMoveThatWouldReachALimitIsDroppedOnThatAxisAlone)
{
    pan->positiveMovementLimit = {10, 10, 10};
    pan->negativeMovementLimit = {2, 10, 2};
    Down({500, 500});
    Drag({-20, 0});  // past the threshold: x to 1 + 5
    ExpectNear(camera->transform().Position(), {6, 5, -2});
    Drag({-20, 0});  // exactly to start + 10: dropped
    ExpectNear(camera->transform().Position(), {6, 5, -2});
    Drag({-16, 0});  // to 10, short of it
    ExpectNear(camera->transform().Position(), {10, 5, -2});
    Drag({-4, 4});   // x would reach the limit, z still moves
    ExpectNear(camera->transform().Position(), {10, 5, -3});
    Drag({0, -4});   // z back to start
    Drag({0, 8});    // z to start - 2, exactly the negative limit: dropped
    ExpectNear(camera->transform().Position(), {10, 5, -2});
    Drag({0, 6});
    ExpectNear(camera->transform().Position(), {10, 5, -3.5f});
}

TEST_F(PanCameraMoveTest, AnAuthoredCameraIsKeptAndOnlyTheFirstFingerPans)
{
    VirtualCamera& shot = AddVirtualCamera({0, 10, 0});
    Object& panner = engine().CreateObject("Pan Shot");
    auto& own = panner.AddComponent<Behaviour_PanCameraMove>();
    own.cameraTransform = &shot.object();
    own.FromScreenXTo = {1, 0, 0};
    own.movementSpeed = 1.0f;
    pan->SetEnabled(false);
    Frames(1, kFrame);
    EXPECT_EQ(own.cameraStartPosition, glm::vec3(0, 10, 0));
    Down({500, 500});
    TouchInput::Of(engine()).InjectDown(1, {100, 100});
    Drag({-36, 0});
    EXPECT_TRUE(own.hasSwiped);
    ExpectNear(shot.transform().Position(), {9, 10, 0});
    TouchInput::Of(engine()).InjectMove(1, {900, 100});  // a second finger's moves do nothing
    Frames(1, kFrame);
    ExpectNear(shot.transform().Position(), {9, 10, 0});
}

}  // namespace
}  // namespace Zorvikon::Testing
