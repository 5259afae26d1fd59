// Fitting children into the view: a degree a frame until each child is in the picture,
// the smallest such view, on the virtual camera's lens when there is one, and a stop at
// 179 degrees for children no view can hold.
#include <string>
#include <vector>

#include "core/extensions.h"
#include "movement/behaviour_fit_childs_into_camera.h"
#include "tests/support/camera_rig.h"

namespace Zorvikon::Testing {
namespace {

class FitChildsTest : public CameraRigTest {
protected:
    // A group whose children stand at the points; the fitter is added to the group.
    Behaviour_FitChildsIntoCamera& Group(const std::vector<glm::vec3>& points, bool inactiveChildren = false)
    {
        Object& group = engine().CreateObject("Group");
        group.transform().SetPosition({0, 0, 100});  // the group's own place does not count
        for (std::size_t i = 0; i < points.size(); ++i) {
            Object& child = engine().CreateObject("Child " + std::to_string(i), &group);
            child.transform().SetPosition(points[i]);
            child.SetActive(!inactiveChildren);
        }
        return group.AddComponent<Behaviour_FitChildsIntoCamera>();
    }

    bool AllInside(const Behaviour_FitChildsIntoCamera& fitter) const
    {
        for (const Object* child : fitter.object().Children())
            if (Extension_Transform::IsOutOfCamera(child->transform(), *camera)) return false;
        return true;
    }
};

TEST_F(FitChildsTest, WidensToTheSmallestWholeDegreeThatShowsEveryChild)
{
    const struct {
        const char* what;
        std::vector<glm::vec3> points;
        bool inactive;
    } cases[] = {
        {"right of the picture", {{8, 0, 10}}, false},
        {"above and to the left", {{-4, 9, 10}, {1, 1, 10}}, false},
        {"just left of the picture", {{-3.6f, 0, 10}}, false},
        {"inactive children count", {{0, 12, 10}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        camera->fieldOfView = 60.0f;
        auto& fitter = Group(c.points, c.inactive);
        ASSERT_FALSE(AllInside(fitter));
        Frames(130);
        EXPECT_GT(camera->fieldOfView, 60.0f);
        EXPECT_LT(camera->fieldOfView, Behaviour_FitChildsIntoCamera::kWidestFieldOfView);
        EXPECT_TRUE(AllInside(fitter));
        camera->fieldOfView -= 1.0f;
        EXPECT_FALSE(AllInside(fitter));  // one degree less leaves a child out
        engine().Destroy(fitter.object());
        Frames(1);
    }
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
}

TEST_F(FitChildsTest, ChildrenAlreadyInViewOrNoneLeaveTheViewAlone)
{
    for (const std::vector<glm::vec3>& points : {std::vector<glm::vec3>{{0, 0, 10}, {2, -3, 20}}, std::vector<glm::vec3>{}}) {
        auto& fitter = Group(points);
        Frames(5);
        EXPECT_EQ(camera->fieldOfView, 60.0f);
        engine().Destroy(fitter.object());
        Frames(1);
    }
}

TEST_F(FitChildsTest, ChildrenNoViewCanHoldStopItAt179DegreesWithAWarning)
{
    const std::vector<glm::vec3> cases[] = {
        {{0, 0, -5}},          // behind the camera
        {{0, 0, 0}},           // where the camera stands
        {{0, 0, 10}, {1, 0, -1}},
    };
    for (const auto& points : cases) {
        camera->fieldOfView = 150.0f;
        auto& fitter = Group(points);
        Frames(60);
        EXPECT_EQ(camera->fieldOfView, 179.0f);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "do not fit in the view even at 179 degrees"), 1u);
        EXPECT_EQ(fitter.RoutineCount(), 0u);
        log.Clear();
        engine().Destroy(fitter.object());
        Frames(1);
    }
}

TEST_F(FitChildsTest, WithAVirtualCameraItWidensTheLensTheBrainFilmsThrough)
{
    VirtualCamera& shot = AddVirtualCamera();
    shot.lens.fieldOfView = 50.0f;
    Frames(1);
    auto& fitter = Group({{7, 0, 10}});
    fitter._vCam = &shot;
    Frames(130);
    EXPECT_GT(shot.lens.fieldOfView, 50.0f);
    EXPECT_EQ(camera->fieldOfView, shot.lens.fieldOfView);
    EXPECT_TRUE(AllInside(fitter));
}

TEST_F(FitChildsTest, AskedAgainWhileWideningItStillGoesADegreeAFrame)
{
    auto& fitter = Group({{30, 0, 10}});
    Frames(1);
    fitter.TryToZoomOut();
    fitter.TryToZoomOut();
    Frames(3);
    EXPECT_EQ(camera->fieldOfView, 65.0f);  // 62 after the first frame, then one a frame
}

}  // namespace
}  // namespace Zorvikon::Testing
