// Canvas scaling, rect transform layout through parents, and the safe area.
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zorvikon::Testing {
namespace {

using LayoutTest = UiTest;

// A match of 0 follows the width alone and 1 the height alone. Between them the two ratios blend
// as powers, not as a plain average: 2160x960 gives 2 and 0.5 against 1080x1920, and halfway that
// is sqrt(2 * 0.5) = 1, where an average would give 1.25. The last case is sqrt(1 * 2).
TEST_F(LayoutTest, ScaleFactorFollowsTheScreenAgainstTheReference)
{
    struct Case {
        glm::vec2 screen;
        float match;
        float expected;
    };
    for (const Case& test : {Case{{1080, 1920}, 0.5f, 1.0f}, Case{{540, 960}, 0.5f, 0.5f},
                             Case{{2160, 1920}, 0.0f, 2.0f}, Case{{2160, 1920}, 1.0f, 1.0f},
                             Case{{2160, 960}, 0.5f, 1.0f},  // twice as wide, half as tall
                             Case{{1080, 3840}, 0.5f, 1.41421356f}}) {
        Screen::Of(engine()).SetSize(test.screen.x, test.screen.y);
        canvas.matchWidthOrHeight = test.match;
        EXPECT_NEAR(canvas.ScaleFactor(), test.expected, 1e-5f) << test.screen.x << "x" << test.screen.y;
    }
    // The screen is still 1080x3840 from the last case, so an exact 3 shows that this mode ignores
    // both the screen and the match value.
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.constantScaleFactor = 3.0f;
    EXPECT_EQ(canvas.ScaleFactor(), 3.0f);
    canvas.constantScaleFactor = 0.0f;  // nonsense falls back to 1
    EXPECT_EQ(canvas.ScaleFactor(), 1.0f);
}

// An element's size is the span between its anchors plus sizeDelta, so a negative sizeDelta leaves
// margins when the anchors are apart. The pivot then sits at anchoredPosition from the anchor
// point.
TEST_F(LayoutTest, AnchorsPivotSizeAndPositionPlaceAnElement)
{
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Rect expected;
    };
    // For the top right corner, the anchor is at (1080, 1920), the position moves the pivot to
    // (1070, 1900), and the 200x100 size reaches back to (870, 1800). The stretched case is 1080 -
    // 40 = 1040 wide about x 540, so it starts at 540 - 520 = 20.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935, 100, 50}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20}, {870, 1800, 200, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {20, 20, 1040, 1880}},
        {"bottom band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {0, 50}, {0, 50, 1080, 300}},
    };
    Object& object = engine().CreateObject("element", &canvas.object());
    auto& layout = object.AddComponent<RectTransform>();
    // One element serves all the cases, so each case must set all five fields; a field left out
    // would keep the value of the case before.
    for (const Case& test : cases) {
        layout.anchorMin = test.anchorMin;
        layout.anchorMax = test.anchorMax;
        layout.pivot = test.pivot;
        layout.sizeDelta = test.sizeDelta;
        layout.anchoredPosition = test.position;
        EXPECT_EQ(layout.ScreenRect(), test.expected) << test.what;
    }
}

TEST_F(LayoutTest, ChildrenLayOutInsideTheirParentsScaledRectangle)
{
    Screen::Of(engine()).SetSize(540, 960);  // scale 0.5
    Object& panel = Element("panel", {100, 200}, {400, 400});
    Object& plain = engine().CreateObject("plain group", &panel);  // no rect transform: the panel's rect
    Object& child = engine().CreateObject("child", &plain);
    auto& layout = child.AddComponent<RectTransform>();
    layout.Stretch();
    layout.sizeDelta = {-100, -100};
    // The panel covers (50, 100, 200, 200) in pixels. The child is 100 units smaller, which is 50
    // units or 25 pixels on each side, hence 75, 125 and a size of 200 - 50 = 150.
    EXPECT_EQ(child.GetComponent<RectTransform>()->ScreenRect(), (Rect{75, 125, 150, 150}));

    // The panel's scale works about its pivot (its lower-left corner) and carries down.
    panel.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_EQ(panel.GetComponent<RectTransform>()->ScreenRect(), (Rect{50, 100, 400, 400}));
    // Doubling the panel doubles the child's margins too: 25 pixels become 50, so it starts at 50
    // + 50 and 100 + 50.
    EXPECT_EQ(layout.ScreenRect(), (Rect{100, 150, 300, 300}));
}

// On a screen wider than maxAspect the canvas narrows to a column of the full height; on a taller
// one it covers the whole screen, as 1080x2400 shows.
TEST_F(LayoutTest, ACanvasWithAMaxAspectKeepsItsShapeInACentredColumn)
{
    canvas.matchWidthOrHeight = 0.0f;
    canvas.maxAspect = 9.0f / 16.0f;
    Object& corner = Element("top right", {0, 0}, {108, 192});
    auto& layout = *corner.GetComponent<RectTransform>();
    layout.anchorMin = layout.anchorMax = layout.pivot = {1.0f, 1.0f};
    struct Case {
        glm::vec2 screen;
        Rect area;    // what the canvas covers
        Rect corner;  // the element in the column's top right corner
    };
    // At 1280x720 the column is 720 * 9 / 16 = 405 wide and starts at (1280 - 405) / 2 = 437.5.
    // The scale is 405 / 1080 = 0.375, so the 108-wide corner takes 40.5 pixels and starts at
    // 842.5 - 40.5 = 802.
    for (const Case& test : {Case{{1280, 720}, {437.5f, 0, 405, 720}, {802, 648, 40.5f, 72}},
                             Case{{700, 800}, {125, 0, 450, 800}, {530, 720, 45, 80}},
                             Case{{1080, 1920}, {0, 0, 1080, 1920}, {972, 1728, 108, 192}},
                             Case{{1080, 2400}, {0, 0, 1080, 2400}, {972, 2208, 108, 192}}}) {
        SCOPED_TRACE(testing::Message() << test.screen.x << "x" << test.screen.y);
        Screen::Of(engine()).SetSize(test.screen.x, test.screen.y);
        EXPECT_EQ(canvas.ScreenArea(), test.area);
        EXPECT_NEAR(canvas.Size().x, 1080.0f, 1e-3f);  // the layout sees the same width
        const Rect placed = layout.ScreenRect();
        EXPECT_NEAR(placed.x, test.corner.x, 1e-3f);
        EXPECT_NEAR(placed.y, test.corner.y, 1e-3f);
        EXPECT_NEAR(placed.width, test.corner.width, 1e-3f);
        EXPECT_NEAR(placed.height, test.corner.height, 1e-3f);
    }

    // Fingers find what is drawn: the element, not the empty side beside the column.
    Screen::Of(engine()).SetSize(1280, 720);
    // The hit test finds graphics, so the element needs an Image. It now spans 802..842.5 across
    // and 648..720 up, which holds the first point; the second lies right of the column.
    corner.AddComponent<Image>();
    EXPECT_NE(Ui::HitTest(engine(), {820, 700}), nullptr);
    EXPECT_EQ(Ui::HitTest(engine(), {1000, 700}), nullptr);

    // The safe area is the screen's, cut to the column and counted from its corner.
    Screen::Of(engine()).SetSafeArea({0, 0, 1280, 680});
    // The column's 405 pixels are all inside the safe area, so x counts from the column's left
    // edge as 0 and the width is 405 / 0.375 = 1080. Only the height loses something, the top 40
    // pixels.
    const Rect safe = canvas.SafeArea();
    EXPECT_NEAR(safe.x, 0.0f, 1e-3f);
    EXPECT_NEAR(safe.width, 1080.0f, 1e-3f);
    EXPECT_NEAR(safe.height, 680.0f / 0.375f, 1e-2f);
}

TEST_F(LayoutTest, MovingThePivotToAScreenPointKeepsTheAnchorsAndCountsTheParentsScale)
{
    Screen::Of(engine()).SetSize(540, 960);  // scale 0.5
    Object& panel = Element("panel", {100, 200}, {400, 400});
    panel.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Object& child = engine().CreateObject("child", &panel);
    auto& layout = child.AddComponent<RectTransform>();
    layout.Place({1.0f, 0.0f}, {40, 20});
    layout.pivot = {0.25f, 1.0f};
    child.transform().SetLocalScale({3.0f, 3.0f, 1.0f});  // its own scale turns about the pivot
    // The pivot is a quarter along the top edge, which is why the checks add width * 0.25 and the
    // full height. One unit of the panel is 0.5 * 2 = 1 pixel here; the child's own factor of 3
    // must stay out of the sum, since scaling about the pivot does not move it.
    for (glm::vec2 point : {glm::vec2(300, 400), glm::vec2(0, 0), glm::vec2(537.5f, 12.25f)}) {
        layout.MovePivotTo(point);
        const Rect placed = layout.ScreenRect();
        EXPECT_NEAR(placed.x + placed.width * 0.25f, point.x, 1e-3f);
        EXPECT_NEAR(placed.y + placed.height, point.y, 1e-3f);
        EXPECT_EQ(layout.anchorMin, glm::vec2(1.0f, 0.0f));
    }
    // With no canvas above it there is no screen place to work from, so the call must leave the
    // position alone.
    auto& loose = engine().CreateObject("loose").AddComponent<RectTransform>();
    loose.MovePivotTo({10, 10});
    EXPECT_EQ(loose.anchoredPosition, glm::vec2(0.0f));
}

TEST_F(LayoutTest, ElementOutsideAnyCanvasHasAnEmptyRectangle)
{
    auto& layout = engine().CreateObject("loose").AddComponent<RectTransform>();
    EXPECT_EQ(layout.ScreenRect(), Rect{});
}

TEST_F(LayoutTest, SafeAreaIsClippedToTheScreenAndScaledToCanvasUnits)
{
    // Until one is set, the safe area is the whole screen.
    EXPECT_EQ(Screen::Of(engine()).SafeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::Of(engine()).SetSize(540, 960);
    Screen::Of(engine()).SetSafeArea({0, 40, 540, 2000});
    // The area asked for reaches up to 40 + 2000 = 2040 and is cut at the screen's 960, leaving
    // 920. At scale 0.5 the canvas sees each number doubled.
    EXPECT_EQ(Screen::Of(engine()).SafeArea(), (Rect{0, 40, 540, 920}));
    EXPECT_EQ(canvas.SafeArea(), (Rect{0, 80, 1080, 1840}));

    // A bad value is refused as a whole: the valid height of 100 is not taken either, and the
    // clipped safe area from before stays in force.
    Screen::Of(engine()).SetSize(0, 100);
    Screen::Of(engine()).SetSafeArea({0, 0, -5, 10});
    EXPECT_EQ(Screen::Of(engine()).Size(), glm::vec2(540, 960));
    EXPECT_EQ(Screen::Of(engine()).SafeArea(), (Rect{0, 40, 540, 920}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Screen size must be positive; it stays as it was."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Screen safe area must be finite with a size of at least 0; it stays as it was."));
}

}  // namespace
}  // namespace Zorvikon::Testing
