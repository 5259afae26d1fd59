// An indicator arrow shows for targets at or beyond the border, sits clamped inside it,
// mirrors targets behind the camera and turns toward the target.
#include "visuals/view_indicator_arrow.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// The arrow hangs under a canvas and tracks one target seen by one main camera. Tests move the
// target with Aim, which also runs a frame, then read the arrow back through its image, rectangle
// and rotation. The counters hold how often each event has fired since the arrow was made.
class IndicatorArrowTest : public EngineTest {
protected:
    Camera* camera = nullptr;
    Object& target = engine().CreateObject("target");
    View_IndicatorArrow* arrow = nullptr;
    int shown = 0;
    int hidden = 0;

    IndicatorArrowTest()
    {
        Screen::Of(engine()).SetSize(1000.0f, 2000.0f);
        Object& eye = engine().CreateObject("eye");
        eye.SetTag(std::string(Camera::kMainCameraTag));
        camera = &eye.AddComponent<Camera>();  // at the origin, looking along +z
        Object& canvas = engine().CreateObject("canvas");
        // With a constant pixel size, the positions expected below can be written straight in
        // pixels of the 1000 by 2000 screen.
        canvas.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
        Object& arrowObject = engine().CreateObject("arrow", &canvas);
        arrowObject.AddComponent<RectTransform>();
        arrowObject.AddComponent<Image>();
        arrow = &arrowObject.AddComponent<View_IndicatorArrow>();
        // Both listeners are added before the first frame runs, so the arrow's very first report
        // is counted too.
        arrow->_onArrowEnabled.AddListener([this] { ++shown; });
        arrow->_onArrowDisabled.AddListener([this] { ++hidden; });
        arrow->SetTarget(&target.transform());
    }

    // The arrow catches up in a frame, so moving the target alone would leave the previous state
    // to be read.
    void Aim(glm::vec3 position)
    {
        target.transform().SetPosition(position);
        Frames(1);
    }
    bool ArrowShows() const { return arrow->GetComponent<Image>()->Enabled(); }
    glm::vec2 ArrowAt() const { return arrow->GetComponent<RectTransform>()->ScreenRect().Center(); }
    float ArrowTurn() const { return glm::degrees(glm::eulerAngles(arrow->transform().LocalRotation()).z); }
};

TEST_F(IndicatorArrowTest, TheArrowShowsOnlyWhileTheTargetIsAtOrBeyondTheBorder)
{
    Aim({0.0f, 0.0f, 10.0f});  // dead ahead: the middle of the screen
    EXPECT_FALSE(ArrowShows());
    // The first update reports the hiding even though no show event came before it, so later
    // counts of hidden start from 1.
    EXPECT_EQ(hidden, 1);
    EXPECT_NEAR(arrow->targetScreenPoint().x, 500.0f, 0.01f);

    // The border exactly where the target is: that counts as off screen.
    Aim({-2.0f, 0.0f, 10.0f});
    // Taking the border from the arrow's own projected point makes both floats exactly equal,
    // which puts the comparison to the test at equality. A typed-in number would land slightly to
    // one side.
    arrow->_borderSize = arrow->targetScreenPoint().x;
    Frames(1);
    EXPECT_TRUE(ArrowShows());
    EXPECT_EQ(shown, 1);
    Frames(3);
    EXPECT_EQ(shown, 1);  // told once

    arrow->_borderSize = 50.0f;
    Aim({0.0f, 0.0f, 10.0f});
    EXPECT_FALSE(ArrowShows());
    EXPECT_EQ(hidden, 2);

    // Straight behind: its mirrored point is the middle of the screen, yet it is out of view.
    Aim({0.0f, 0.0f, -10.0f});
    EXPECT_TRUE(ArrowShows());
    EXPECT_EQ(shown, 2);
}

TEST_F(IndicatorArrowTest, TheArrowSitsAtTheTargetClampedInsideTheBorder)
{
    struct Case {
        const char* what;
        glm::vec3 target;
        glm::vec2 expected;
    };
    for (const Case& test : {Case{"ahead", {0, 0, 10}, {500, 1000}},
                             Case{"far right", {100, 0, 10}, {950, 1000}},
                             Case{"far down", {0, -100, 10}, {500, 50}},
                             Case{"behind, to the right and up: mirrored, then clamped", {3, 4, -10}, {50, 50}}}) {
        // A border of 50 keeps x within 50 to 950 and y within 50 to 1950. The target behind, at 3
        // and 4, projects to the lower left because dividing by a negative depth flips both signs,
        // and so ends in the corner at 50, 50.
        Aim(test.target);
        EXPECT_NEAR(ArrowAt().x, test.expected.x, 0.01f) << test.what;
        EXPECT_NEAR(ArrowAt().y, test.expected.y, 0.01f) << test.what;
    }
    // The loop's last case left the target behind the camera, and the negative depth still tells
    // so after the mirroring.
    EXPECT_LT(arrow->targetScreenPoint().z, 0.0f);
}

TEST_F(IndicatorArrowTest, TheArrowTurnsTowardTheTarget)
{
    struct Case {
        glm::vec3 target;
        float degrees;
    };
    for (const Case& test : {Case{{0, 5, 10}, 90.0f}, Case{{5, 0, 10}, 0.0f}, Case{{-5, 0, 10}, 180.0f},
                             Case{{0, -5, 10}, -90.0f}}) {
        Aim(test.target);
        const float turn = ArrowTurn();
        // Angles a full turn apart are the same direction: a turn of -180 against an expected 180
        // differs by -360, which the remainder folds to 0.
        EXPECT_NEAR(std::remainder(turn - test.degrees, 360.0f), 0.0f, 0.01f) << test.target.x << "," << test.target.y;
    }
}

TEST_F(IndicatorArrowTest, WithoutACameraOrATargetTheArrowWaits)
{
    camera->object().SetActive(false);
    const glm::vec2 before = ArrowAt();
    Aim({100, 0, 10});
    Frames(2);
    EXPECT_EQ(ArrowAt(), before);
    // Three frames have passed without a camera, yet the warning is given once and not per frame.
    EXPECT_EQ(log.Count(LogLevel::Warning, "The indicator arrow \"arrow\" has no main camera to look through; it waits."), 1u);

    camera->object().SetActive(true);  // a camera again: it follows
    Frames(1);
    EXPECT_NEAR(ArrowAt().x, 950.0f, 0.01f);

    // Aim must not be called after this, since it would go through the destroyed target. The arrow
    // drops its target and stays where it was last put.
    engine().Destroy(target);
    Frames(1);
    EXPECT_EQ(arrow->TargetTransform(), nullptr);
    Frames(1);
    EXPECT_NEAR(ArrowAt().x, 950.0f, 0.01f);
}

}  // namespace
}  // namespace Zorvikon::Testing
