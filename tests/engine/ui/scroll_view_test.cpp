// A list taller than its viewport: how far it scrolls, fingers that drag it instead of
// pressing what they started on, the wheel, and what is cut off.
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/vertical_layout.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zorvikon::Testing {
namespace {

class ScrollViewTest : public UiTest {
protected:
    // A 400 x 500 viewport at (100, 200) over a list of ten 100-high rows spaced by 20.
    Object& viewport = Element("viewport", {100, 200}, {400, 500});
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    Object& list = engine().CreateObject("list", &viewport);
    int clicks = 0;

    void SetUp() override
    {
        viewport.AddComponent<Image>();  // catches fingers between the rows
        viewport.AddComponent<RectMask>();
        list.AddComponent<RectTransform>();
        auto& layout = list.AddComponent<VerticalLayout>();
        layout.spacing = 20;
        layout.controlChildWidth = true;
        for (int i = 0; i < 10; ++i) {
            Object& row = engine().CreateObject("row " + std::to_string(i), &list);
            row.AddComponent<RectTransform>().sizeDelta = {0, 100};
            row.AddComponent<Image>();
            row.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        }
        scroll.content = list.GetComponent<RectTransform>();
        Frames(1);
    }
    Rect RowRect(int i) { return list.FindChild("row " + std::to_string(i))->GetComponent<RectTransform>()->ScreenRect(); }
};

TEST_F(ScrollViewTest, TheContentHangsFromTheTopAndScrollsNoFartherThanItsEnd)
{
    EXPECT_FLOAT_EQ(scroll.ContentHeight(), 10 * 100 + 9 * 20);
    EXPECT_FLOAT_EQ(scroll.MaxOffset(), 1180 - 500);
    EXPECT_EQ(RowRect(0), (Rect{100, 600, 400, 100}));
    scroll.SetOffset(300);
    Frames(1);
    EXPECT_EQ(RowRect(0), (Rect{100, 900, 400, 100}));
    scroll.SetOffset(5000);
    EXPECT_FLOAT_EQ(scroll.Offset(), 680);
    scroll.SetOffset(-5);
    EXPECT_FLOAT_EQ(scroll.Offset(), 0);
    scroll.SetOffset(std::nanf(""));
    EXPECT_FLOAT_EQ(scroll.Offset(), 0);

    // Content that shrinks below the viewport pulls the offset back to the top.
    scroll.SetOffset(600);
    for (int i = 3; i < 10; ++i) list.FindChild("row " + std::to_string(i))->SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(scroll.Offset(), 0);
    EXPECT_EQ(RowRect(0), (Rect{100, 600, 400, 100}));
}

TEST_F(ScrollViewTest, AFingerThatMovesFarDragsTheListAndClicksNothing)
{
    UiInput::PointerDown(engine(), 0, {300, 650});  // on row 0
    UiInput::PointerMove(engine(), 0, {300, 650 + UiInput::DragStartPixels - 1});
    EXPECT_NE(UiInput::Pressed(engine(), 0), nullptr);  // a small wobble still presses
    UiInput::PointerMove(engine(), 0, {300, 800});
    EXPECT_EQ(UiInput::Pressed(engine(), 0), nullptr);
    UiInput::PointerMove(engine(), 0, {300, 900});
    UiInput::PointerUp(engine(), 0, {300, 900});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(scroll.Offset(), 250);  // the finger moved 250 pixels up; the list with it

    // A short press still clicks the row under it.
    Frames(1);
    UiInput::PointerDown(engine(), 0, {300, 560});
    UiInput::PointerUp(engine(), 0, {303, 562});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll.Offset(), 250);
}

TEST_F(ScrollViewTest, DragsFollowTheScreenScaleAndTheWheelMovesByItsStep)
{
    Screen::Of(engine()).SetSize(540, 960);  // half the reference: a screen pixel is two canvas units
    Frames(1);
    const Rect row = RowRect(0);
    UiInput::PointerDown(engine(), 0, row.Center());
    UiInput::PointerMove(engine(), 0, row.Center() + glm::vec2(0, 40));
    UiInput::PointerUp(engine(), 0, row.Center() + glm::vec2(0, 40));
    EXPECT_FLOAT_EQ(scroll.Offset(), 80);
    UiInput::Wheel(engine(), row.Center(), -1.5f);  // towards the player: further down the list
    EXPECT_FLOAT_EQ(scroll.Offset(), 80 + 1.5f * scroll.wheelStep);
    UiInput::Wheel(engine(), {5, 5}, -1);  // not over the list
    EXPECT_FLOAT_EQ(scroll.Offset(), 80 + 1.5f * scroll.wheelStep);
}

TEST_F(ScrollViewTest, WhatLiesOutsideTheViewportIsCutOffAndCannotBeHit)
{
    // Row 4 spans 120..220 below the viewport's bottom at 200; row 3 straddles it.
    EXPECT_EQ(RowRect(4), (Rect{100, 120, 400, 100}));
    bool sawRow4 = false;
    for (const UiDrawItem& item : Ui::DrawList(engine())) {
        if (item.graphic->object().Name() != "row 4") continue;
        sawRow4 = true;
        ASSERT_TRUE(item.clip.has_value());
        EXPECT_EQ(*item.clip, (Rect{100, 200, 400, 500}));
    }
    EXPECT_TRUE(sawRow4);
    EXPECT_EQ(Ui::HitTest(engine(), {300, 150}), nullptr);
    EXPECT_EQ(&Ui::HitTest(engine(), {300, 210})->object(), list.FindChild("row 4"));

    // A mask inside a mask cuts to the overlap of both.
    Object& inner = Element("inner", {-50, 450}, {200, 200}, &viewport);
    inner.AddComponent<RectMask>();
    inner.AddComponent<Image>();
    for (const UiDrawItem& item : Ui::DrawList(engine())) {
        if (item.graphic->object().Name() == "inner") {
            EXPECT_EQ(*item.clip, (Rect{100, 650, 150, 50}));
        }
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
