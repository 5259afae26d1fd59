// The on-screen stick: input from the finger's offset, its limits, dead zone and axes,
// where the handle goes, and letting go.
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_input.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class JoystickTest : public UiTest {
protected:
    // A 400 x 400 area at the lower left; a ring of radius 100 at (200, 200), a knob in it.
    Object& area = Element("area", {0, 0}, {400, 400});
    Joystick& stick = area.AddComponent<Joystick>();
    Object& ring = Element("ring", {100, 100}, {200, 200}, &area);
    Object& knob = Element("knob", {0, 0}, {60, 60}, &ring);

    void SetUp() override
    {
        area.AddComponent<Image>().color = Color::Clear();
        RectTransform& knobLayout = *knob.GetComponent<RectTransform>();
        knobLayout.anchorMin = knobLayout.anchorMax = knobLayout.pivot = {0.5f, 0.5f};
        knobLayout.anchoredPosition = {0, 0};
        stick.background = ring.GetComponent<RectTransform>();
        stick.handle = &knobLayout;
    }
    glm::vec2 Knob() const { return knob.GetComponent<RectTransform>()->anchoredPosition; }
};

TEST_F(JoystickTest, TheInputIsTheFingersOffsetOverTheRadiusAtMostOne)
{
    struct Case {
        glm::vec2 finger;
        glm::vec2 input;
    };
    const Case cases[] = {
        {{200, 200}, {0, 0}},
        {{250, 200}, {0.5f, 0}},
        {{200, 120}, {0, -0.8f}},
        {{260, 280}, {0.6f, 0.8f}},
        {{500, 200}, {1, 0}},          // beyond the ring: full length
        {{200 + 300, 200 + 400}, {0.6f, 0.8f}},
    };
    EXPECT_FALSE(stick.IsHeld());
    UiInput::PointerDown(engine(), 0, {200, 200});
    EXPECT_TRUE(stick.IsHeld());
    for (const Case& test : cases) {
        UiInput::PointerMove(engine(), 0, test.finger);
        EXPECT_NEAR(stick.Horizontal(), test.input.x, 1e-5f);
        EXPECT_NEAR(stick.Vertical(), test.input.y, 1e-5f);
        EXPECT_NEAR(glm::length(Knob() - test.input * 100.0f), 0.0f, 1e-3f);
    }
    UiInput::PointerUp(engine(), 0, {900, 900});
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(stick.Direction(), glm::vec2(0, 0));
    EXPECT_EQ(Knob(), glm::vec2(0, 0));
}

TEST_F(JoystickTest, TheDeadZoneRangeAndAxesShapeTheInput)
{
    stick.deadZone = 0.2f;
    stick.handleRange = 0.5f;
    UiInput::PointerDown(engine(), 0, {215, 200});  // 0.15: inside the dead zone
    EXPECT_EQ(stick.Direction(), glm::vec2(0, 0));
    UiInput::PointerMove(engine(), 0, {230, 240});  // 0.5 long
    ExpectNear({stick.Horizontal(), stick.Vertical(), 0}, {0.3f, 0.4f, 0}, 1e-5f);
    ExpectNear({Knob(), 0}, {15, 20, 0}, 1e-3f);  // half the radius away at full range
    stick.axisOptions = AxisOptions::Vertical;
    UiInput::PointerMove(engine(), 0, {230, 240});
    ExpectNear({stick.Horizontal(), stick.Vertical(), 0}, {0, 0.4f, 0}, 1e-5f);
    stick.axisOptions = AxisOptions::Horizontal;
    UiInput::PointerMove(engine(), 0, {210, 400});  // only x counts, and 0.1 is in the dead zone
    EXPECT_EQ(stick.Direction(), glm::vec2(0, 0));
}

TEST_F(JoystickTest, SwitchingTheStickOffLetsGoOfIt)
{
    UiInput::PointerDown(engine(), 0, {300, 200});
    EXPECT_EQ(stick.Horizontal(), 1.0f);
    stick.SetEnabled(false);
    EXPECT_EQ(stick.Direction(), glm::vec2(0, 0));
    EXPECT_EQ(Knob(), glm::vec2(0, 0));
}

TEST_F(JoystickTest, AFingerThatComesDownAgainWithoutLiftingLetsGoOfTheStickFirst)
{
    // An up the device never reported: the stick must rest, not keep pushing.
    UiInput::PointerDown(engine(), 0, {300, 200});
    ASSERT_EQ(stick.Horizontal(), 1.0f);
    UiInput::PointerDown(engine(), 0, {900, 900});
    EXPECT_EQ(stick.Direction(), glm::vec2(0, 0));
    EXPECT_EQ(Knob(), glm::vec2(0, 0));
    EXPECT_EQ(UiInput::Pressed(engine(), 0), nullptr);
}

TEST_F(JoystickTest, AScreenPointGivesTheRingsPlaceToCentreOnIt)
{
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.constantScaleFactor = 2.0f;
    RectTransform& layout = *ring.GetComponent<RectTransform>();
    layout.anchoredPosition = stick.ScreenPointToAnchoredPosition({300, 500});
    EXPECT_EQ(layout.ScreenRect().Center(), glm::vec2(300, 500));
}

}  // namespace
}  // namespace Zorvikon::Testing
