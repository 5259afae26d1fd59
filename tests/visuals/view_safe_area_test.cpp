// A safe-area panel follows the device's safe area, and waits while it has no canvas to measure.
#include "visuals/view_safe_area.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// The members are initialised in the order they are declared, and that order matters: the panel
// needs its canvas object as parent, and it gets its rect transform before the safe-area component
// that drives it.
class ViewSafeAreaTest : public EngineTest {
protected:
    Object& canvasObject = engine().CreateObject("canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    Object& panelObject = engine().CreateObject("panel", &canvasObject);
    RectTransform& panel = panelObject.AddComponent<RectTransform>();
    View_SafeArea& safeArea = panelObject.AddComponent<View_SafeArea>();

    ViewSafeAreaTest()
    {
        canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
        Screen::Of(engine()).SetSize(1000, 2000);
        // Starts the anchors at 0 and 1, which is what the waiting tests expect to find untouched.
        panel.Stretch();
    }
};

TEST_F(ViewSafeAreaTest, ThePanelCoversExactlyTheSafeArea)
{
    struct Case {
        const char* what;
        glm::vec2 screen;
        Rect area;
        glm::vec2 anchorMin, anchorMax;
    };
    // Each anchor is an edge of the area divided by the screen size. With the notch and home bar,
    // the bottom is 100 / 2000 = 0.05 and the top is (100 + 1800) / 2000 = 0.95. An area of no
    // size brings both anchors together at one point.
    for (const Case& test : {Case{"whole screen", {1000, 2000}, {0, 0, 1000, 2000}, {0, 0}, {1, 1}},
                             Case{"notch and home bar", {1000, 2000}, {0, 100, 1000, 1800}, {0, 0.05f}, {1, 0.95f}},
                             Case{"landscape with a notch left", {2000, 1000}, {100, 0, 1800, 1000}, {0.05f, 0}, {0.95f, 1}},
                             Case{"nothing left", {1000, 2000}, {500, 1000, 0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}}}) {
        Screen::Of(engine()).SetSize(test.screen.x, test.screen.y);
        Screen::Of(engine()).SetSafeArea(test.area);
        Frames(1);
        EXPECT_EQ(panel.anchorMin, test.anchorMin) << test.what;
        EXPECT_EQ(panel.anchorMax, test.anchorMax) << test.what;
        EXPECT_EQ(panel.ScreenRect(), test.area) << test.what;
        EXPECT_EQ(safeArea.lastSafeArea, test.area) << test.what;
    }
}

TEST_F(ViewSafeAreaTest, AnUnchangedSafeAreaLeavesTheAnchorsAlone)
{
    Screen::Of(engine()).SetSafeArea({0, 100, 1000, 1800});
    Frames(1);
    // The panel acts only when the area differs from the last one it applied, so this value
    // survives three frames. The next area does differ, and its 200 / 2000 = 0.1 overwrites it.
    panel.anchorMin = {0.2f, 0.2f};  // moved by someone else
    Frames(3);
    EXPECT_EQ(panel.anchorMin, (glm::vec2{0.2f, 0.2f}));
    Screen::Of(engine()).SetSafeArea({0, 200, 1000, 1600});
    Frames(1);
    EXPECT_EQ(panel.anchorMin, (glm::vec2{0.0f, 0.1f}));
}

TEST_F(ViewSafeAreaTest, WithoutACanvasOfAnyAreaThePanelWarnsOnceAndWaits)
{
    // A canvas inside another whose rectangle has no area, as under a minimised window.
    Object& outer = engine().CreateObject("outer");
    outer.AddComponent<Canvas>();
    canvasObject.SetParent(&outer);
    auto& nested = canvasObject.AddComponent<RectTransform>();
    // A size of zero would mean dividing by zero when the area is turned into anchors, so the
    // panel has to hold back.
    nested.Place({0.5f, 0.5f}, {0.0f, 0.0f});
    Screen::Of(engine()).SetSafeArea({0, 100, 1000, 1800});
    Frames(3);
    EXPECT_EQ(panel.anchorMin, (glm::vec2{0, 0}));
    EXPECT_EQ(panel.anchorMax, (glm::vec2{1, 1}));
    // The area is not noted as applied while the panel waits. If it were, the panel would see no
    // change later and would not catch up once the canvas has a size.
    EXPECT_EQ(safeArea.lastSafeArea, Rect{});
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "The safe-area panel \"panel\" needs a rect transform under a canvas of a positive size; it waits."),
              1u);

    // The inner canvas covers the upper half of the screen: the safe part of it, in its terms.
    nested.anchorMin = {0, 0.5f};
    nested.anchorMax = {1, 1};
    nested.sizeDelta = {0, 0};
    Frames(1);
    // The inner canvas spans 1000 to 2000 in height and the safe area 100 to 1900. The lower edge
    // falls below the canvas and is held at 0, and the upper one is (1900 - 1000) / 1000 = 0.9.
    EXPECT_EQ(panel.anchorMin.y, 0.0f);
    EXPECT_NEAR(panel.anchorMax.y, 0.9f, 1e-5f);
}

TEST_F(ViewSafeAreaTest, AColumnBetweenTheInsetsKeepsItsWholeWidth)
{
    canvas.maxAspect = 0.5f;  // 500 wide in the middle of a 2000 x 1000 landscape screen
    Screen::Of(engine()).SetSize(2000, 1000);
    Screen::Of(engine()).SetSafeArea({100, 0, 1800, 950});
    Frames(1);
    // The column runs from 750 to 1250, well within the safe 100 to 1900, so the side insets take
    // nothing from it. Only the top is cut, at 950 / 1000 = 0.95.
    EXPECT_EQ(panel.anchorMin, (glm::vec2{0.0f, 0.0f}));
    EXPECT_EQ(panel.anchorMax, (glm::vec2{1.0f, 0.95f}));
    EXPECT_EQ(panel.ScreenRect(), (Rect{750, 0, 500, 950}));
}

TEST_F(ViewSafeAreaTest, APanelWhoseParentIsNoCanvasWaits)
{
    // The group stands between canvas and panel and has no rectangle of its own. A canvas further
    // up does not count: the panel's direct parent must be one.
    Object& group = engine().CreateObject("group", &canvasObject);
    panelObject.SetParent(&group);
    Screen::Of(engine()).SetSafeArea({0, 100, 1000, 1800});
    Frames(2);
    EXPECT_EQ(safeArea.lastSafeArea, Rect{});
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
