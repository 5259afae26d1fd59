// Axis locks: after the body stage the locked axes of the raw position are 0 (not where
// they started), the aim sees the locked position, and noise still shakes over it.
#include "engine/camera/virtual_camera_aim.h"
#include "engine/camera/virtual_camera_body.h"
#include "engine/camera/virtual_camera_noise.h"
#include "movement/virtual_camera_axis_lock.h"
#include "tests/support/camera_rig.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// The rig's shot follows a target at (1, 2, 3) with an offset of (2, 2, -8), so its unlocked place
// is (3, 4, -5). It is created at (7, 7, 7), which lets a test tell a locked axis at 0 from one
// left where it began. With damping at zero the body arrives within one frame, so the exact
// positions can be checked.
class AxisLockTest : public CameraRigTest {
protected:
    AxisLockTest()
    {
        shot = &AddVirtualCamera({7, 7, 7});
        target = &engine().CreateObject("Target");
        target->transform().SetPosition({1, 2, 3});
        shot->follow = target;
        auto& body = shot->object().AddComponent<VirtualCameraBody>();
        body.followOffset = {2, 2, -8};
        body.damping = glm::vec3(0.0f);
        lock = &shot->object().AddComponent<VirtualCameraAxisLock>();
    }

    VirtualCamera* shot = nullptr;
    Object* target = nullptr;
    VirtualCameraAxisLock* lock = nullptr;
};

TEST_F(AxisLockTest, LockedAxesOfTheFollowedPositionAreZero)
{
    const struct {
        bool x, y, z;
        glm::vec3 expected;
    } cases[] = {
        {false, false, false, {3, 4, -5}}, {true, false, false, {0, 4, -5}}, {false, true, false, {3, 0, -5}},
        {false, false, true, {3, 4, 0}},   {true, false, true, {0, 4, 0}},   {true, true, true, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        lock->_lockX = c.x;
        lock->_lockY = c.y;
        lock->_lockZ = c.z;
        Frames(1);
        ExpectNear(camera->transform().Position(), c.expected);
    }
    // The last row left all three locks set, so the return to (3, 4, -5) comes from disabling the
    // component alone.
    lock->SetEnabled(false);
    Frames(1);
    ExpectNear(camera->transform().Position(), {3, 4, -5});
}

TEST_F(AxisLockTest, TheAimLooksFromTheLockedPositionAndNoiseShakesOverIt)
{
    lock->_lockY = true;
    shot->lookAt = target;
    shot->object().AddComponent<VirtualCameraAim>();
    Frames(1);
    // From (3, 0, -5) the target lies along (-2, 2, 8), upwards; from the unlocked height of 4 it
    // would be (-2, -2, 8), downwards.
    ExpectNear(camera->transform().Forward(), glm::normalize(glm::vec3(1, 2, 3) - glm::vec3(3, 0, -5)));
    shot->object().AddComponent<VirtualCameraNoise>().amplitudeGain = 5.0f;
    Frames(10);
    EXPECT_EQ(shot->State().rawPosition.y, 0.0f);
    EXPECT_NE(camera->transform().Position().y, 0.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
