// Dragging a UI element: wired to a drag trigger, the element's pivot follows the pressing
// pointer through its parents' scale; outside a canvas it stays put and says so.
#include "engine/ui/canvas.h"
#include "engine/ui/drag_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_input.h"
#include "movement/behaviour_ui_drag_drop.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

class UiDragDropTest : public EngineTest {
protected:
    UiDragDropTest() { Screen::Of(engine()).SetSize(540.0f, 960.0f); }  // canvas scale 0.5
};

TEST_F(UiDragDropTest, TheElementsPivotFollowsThePointer)
{
    Object& screen = engine().CreateObject("Screen");
    screen.AddComponent<Canvas>();
    screen.AddComponent<RectTransform>().Stretch();
    Object& card = engine().CreateObject("Card", &screen);
    auto& rect = card.AddComponent<RectTransform>();
    rect.Place({0.5f, 0.5f}, {200, 100});
    card.AddComponent<Image>();
    auto& trigger = card.AddComponent<DragTrigger>();
    auto& drag = card.AddComponent<Behaviour_UIDragDrop>();
    trigger.onDrag.AddAuthored({&drag, &Behaviour_UIDragDrop::DragHandler});
    Frames(1);

    UiInput::PointerDown(engine(), 0, {250, 470});
    EXPECT_EQ(rect.ScreenRect().Center(), glm::vec2(250, 470));
    for (glm::vec2 point : {glm::vec2(100, 800), glm::vec2(520, 30)}) {
        UiInput::PointerMove(engine(), 0, point);
        EXPECT_EQ(rect.ScreenRect().Center(), point);
    }
    UiInput::PointerUp(engine(), 0, {520, 30});
    UiInput::PointerMove(engine(), 0, {10, 10});  // no longer pressed: it stays
    EXPECT_EQ(rect.ScreenRect().Center(), glm::vec2(520, 30));
}

TEST_F(UiDragDropTest, OutsideACanvasItStaysPut)
{
    Object& loose = engine().CreateObject("Loose");
    auto& rect = loose.AddComponent<RectTransform>();
    auto& drag = loose.AddComponent<Behaviour_UIDragDrop>();
    Frames(1);
    drag.DragHandler({{300, 300}});
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0.0f));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "is dragged outside a canvas"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
