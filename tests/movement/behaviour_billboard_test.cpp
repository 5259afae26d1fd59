// Billboards face the way the camera faces, in the frame the camera turned, whether a
// component turned it or a brain placed it, and follow the camera they were given.
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/virtual_camera_aim.h"
#include "movement/behaviour_billboard.h"
#include "tests/support/camera_rig.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// Turns its object a little every frame, in the per-frame calls.
class Turner : public Component {
protected:
    void OnFrame() override
    {
        transform().SetRotation(glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 2, 0))) * transform().Rotation());
    }
};

class BillboardTest : public CameraRigTest {
protected:
    Behaviour_Billboard& Sign(glm::vec3 position)
    {
        Object& sign = engine().CreateObject("Sign");
        sign.transform().SetPosition(position);
        return sign.AddComponent<Behaviour_Billboard>();
    }

    static void ExpectFacesLike(const Transform& sign, const Transform& eye)
    {
        ExpectNear(sign.Forward(), eye.Forward(), 1e-4f);
        ExpectNear(sign.Up(), eye.Up(), 1e-4f);
    }
};

TEST_F(BillboardTest, FacesLikeTheCameraInTheFrameAComponentTurnedIt)
{
    Behaviour_Billboard& near = Sign({1, 0, 5});
    Behaviour_Billboard& far = Sign({-20, 3, 40});
    camera->object().AddComponent<Turner>();
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        ExpectFacesLike(near.transform(), camera->transform());
        ExpectFacesLike(far.transform(), camera->transform());
    }
}

TEST_F(BillboardTest, FacesLikeTheCameraABrainPlacedThatFrame)
{
    Behaviour_Billboard& sign = Sign({0, 0, 5});
    VirtualCamera& shot = AddVirtualCamera({-6, 4, -6});
    Object& target = engine().CreateObject("Target");
    shot.lookAt = &target;
    shot.object().AddComponent<VirtualCameraAim>();
    for (glm::vec3 where : {glm::vec3(3, 5, 0), glm::vec3(-2, -1, 8)}) {
        target.transform().SetPosition(where);
        Frames(1);
        ExpectFacesLike(sign.transform(), camera->transform());
    }
}

TEST_F(BillboardTest, FollowsTheCameraItWasGivenAndWaitsWithoutOne)
{
    Object& other = engine().CreateObject("Other");
    other.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Camera& second = other.AddComponent<Camera>();
    Behaviour_Billboard& sign = Sign({0, 0, 5});
    sign.useMainCamera = false;
    sign.m_Camera = &second;
    Frames(1);
    ExpectFacesLike(sign.transform(), other.transform());
    const glm::quat facing = sign.transform().Rotation();
    engine().Destroy(other);
    camera->object().AddComponent<Turner>();  // the main camera is not the one it follows
    Frames(2);
    EXPECT_EQ(sign.transform().Rotation(), facing);
}

}  // namespace
}  // namespace Zorvikon::Testing
