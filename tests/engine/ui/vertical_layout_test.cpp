// Children stacked from the top of a vertical layout: order, sizes, paddings, alignment.
#include "engine/ui/vertical_layout.h"

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace Zorvikon::Testing {
namespace {

class VerticalLayoutTest : public UiTest {
protected:
    // A 400 x 1000 panel whose lower-left corner is at (100, 200) of the 1080 x 1920 screen.
    Object& panel = Element("panel", {100, 200}, {400, 1000});
    VerticalLayout& layout = panel.AddComponent<VerticalLayout>();

    // Rows stack in the order they are created. The pivot can be chosen because a row must land in
    // the same place whatever its pivot is.
    RectTransform& Row(const char* name, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f})
    {
        Object& row = engine().CreateObject(name, &panel);
        auto& rect = row.AddComponent<RectTransform>();
        rect.sizeDelta = size;
        rect.pivot = pivot;
        rect.anchoredPosition = {999, 999};  // wherever it was, the layout places it
        return rect;
    }
};

TEST_F(VerticalLayoutTest, ChildrenStackFromTheTopWithPaddingAndSpacing)
{
    // The paddings are left, right, top and bottom, in that order.
    layout.padding = {0, 0, 30, 10};
    layout.spacing = 12;
    RectTransform& a = Row("a", {200, 100});
    RectTransform& b = Row("b", {300, 50}, {0.0f, 1.0f});
    RectTransform& c = Row("c", {100, 80}, {1.0f, 0.0f});
    layout.Rebuild();
    // Panel top at 1200; a spans 1170..1070, b 1058..1008, c 996..916, centred in 100..500.
    EXPECT_EQ(a.ScreenRect(), (Rect{200, 1070, 200, 100}));
    EXPECT_EQ(b.ScreenRect(), (Rect{150, 1008, 300, 50}));
    EXPECT_EQ(c.ScreenRect(), (Rect{250, 916, 100, 80}));
    // Spacing counts only between rows, so three rows have two gaps, and both paddings are
    // included: 294 in all.
    EXPECT_FLOAT_EQ(layout.ContentHeight(), 30 + 100 + 12 + 50 + 12 + 80 + 10);
}

TEST_F(VerticalLayoutTest, AlignmentPlacesNarrowChildrenBetweenTheSidePaddings)
{
    struct Case {
        VerticalLayout::Alignment alignment;
        glm::vec2 pivot;
        float expectedX;
    };
    layout.padding = {40, 20, 0, 0};
    RectTransform& row = Row("row", {100, 50});
    // Content spans 140..480 of the screen.
    for (const Case& test : {Case{VerticalLayout::Alignment::Left, {0.5f, 0.5f}, 140},
                             Case{VerticalLayout::Alignment::Left, {1.0f, 0.0f}, 140},
                             Case{VerticalLayout::Alignment::Center, {0.5f, 0.5f}, 260},
                             Case{VerticalLayout::Alignment::Center, {0.0f, 1.0f}, 260},
                             Case{VerticalLayout::Alignment::Right, {0.5f, 0.5f}, 380},
                             Case{VerticalLayout::Alignment::Right, {0.0f, 0.0f}, 380}}) {
        layout.childAlignment = test.alignment;
        row.pivot = test.pivot;
        layout.Rebuild();
        EXPECT_EQ(row.ScreenRect(), (Rect{test.expectedX, 1150, 100, 50}))
            << static_cast<int>(test.alignment) << " pivot " << test.pivot.x << "," << test.pivot.y;
    }
}

// The width becomes 400 - 40 - 20 = 340 in place of the row's own 100, while its height of 50 is
// kept.
TEST_F(VerticalLayoutTest, ControlledWidthSpansTheContentWidth)
{
    layout.padding = {40, 20, 0, 0};
    layout.controlChildWidth = true;
    for (glm::vec2 pivot : {glm::vec2{0.5f, 0.5f}, glm::vec2{0.0f, 0.0f}, glm::vec2{1.0f, 1.0f}}) {
        RectTransform& row = Row("row", {100, 50}, pivot);
        layout.Rebuild();
        EXPECT_EQ(row.ScreenRect(), (Rect{140, 1150, 340, 50})) << pivot.x;
        // The old row must be gone before the next one is added; otherwise the new row would stack
        // below it at 1100 instead of 1150.
        engine().Destroy(row.object());
        Frames(1);
    }
}

TEST_F(VerticalLayoutTest, InactiveChildrenTakeNoSlotAndReorderedChildrenFollowWithinTheFrame)
{
    RectTransform& a = Row("a", {100, 100});
    RectTransform& hidden = Row("hidden", {100, 300});
    RectTransform& b = Row("b", {100, 100});
    engine().CreateObject("no rect", &panel);  // takes no slot either
    hidden.object().SetActive(false);
    Frames(1);  // the layout runs on its own each frame
    EXPECT_EQ(a.ScreenRect().y, 1100);
    EXPECT_EQ(b.ScreenRect().y, 1000);
    // Two rows of 100; the hidden row's 300 is not counted.
    EXPECT_FLOAT_EQ(layout.ContentHeight(), 200);

    // Moved to the end of the children, a is laid out last.
    a.object().SetParent(nullptr);
    a.object().SetParent(&panel, false);
    // The order is read from the panel's children on each rebuild, so moving a child needs no
    // other call to the layout.
    layout.Rebuild();
    EXPECT_EQ(b.ScreenRect().y, 1100);
    EXPECT_EQ(a.ScreenRect().y, 1000);
}

TEST_F(VerticalLayoutTest, NumbersThatAreNotNumbersCountAsZero)
{
    // Infinity counts as zero here just as NaN does.
    layout.padding = {NAN, INFINITY, NAN, 0};
    layout.spacing = NAN;
    // With left alignment, x shows the left padding directly: 100 means that it counted as 0.
    layout.childAlignment = VerticalLayout::Alignment::Left;
    RectTransform& a = Row("a", {100, 100});
    Row("b", {100, NAN});
    RectTransform& c = Row("c", {100, 100});
    layout.Rebuild();
    EXPECT_EQ(a.ScreenRect(), (Rect{100, 1100, 100, 100}));
    // Row c sits straight below a, at 1100 - 100. A NaN height let into the running position would
    // spoil the place of each row after it.
    EXPECT_EQ(c.ScreenRect().y, 1000);  // b took no height
    EXPECT_FLOAT_EQ(layout.ContentHeight(), 200);
}

}  // namespace
}  // namespace Zorvikon::Testing
