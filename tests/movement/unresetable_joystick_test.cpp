// The joystick that keeps its input: its ring hidden until pressed, placed at the finger,
// and the input left as it was when the finger lifts.
#include "engine/ui/image.h"
#include "engine/ui/ui_input.h"
#include "movement/unresetable_joystick.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class UnresetableJoystickTest : public UiTest {
protected:
    Object& area = Element("area", {0, 0}, {1000, 1000});
    UnresetableJoystick& stick = area.AddComponent<UnresetableJoystick>();
    Object& ring = Element("ring", {0, 0}, {200, 200}, &area);
    Object& knob = Element("knob", {0, 0}, {60, 60}, &ring);

    void SetUp() override
    {
        area.AddComponent<Image>();
        RectTransform& ringLayout = *ring.GetComponent<RectTransform>();
        ringLayout.pivot = {0.5f, 0.5f};
        RectTransform& knobLayout = *knob.GetComponent<RectTransform>();
        knobLayout.anchorMin = knobLayout.anchorMax = knobLayout.pivot = {0.5f, 0.5f};
        stick.background = &ringLayout;
        stick.handle = &knobLayout;
        Frames(1);
    }
    glm::vec2 RingCentre() const { return ring.GetComponent<RectTransform>()->ScreenRect().Center(); }
};

TEST_F(UnresetableJoystickTest, TheRingShowsAtTheFingerAndTheInputOutlastsIt)
{
    EXPECT_FALSE(ring.ActiveSelf());
    UiInput::PointerDown(engine(), 0, {400, 300});
    EXPECT_TRUE(ring.ActiveSelf());
    EXPECT_EQ(RingCentre(), glm::vec2(400, 300));
    EXPECT_EQ(stick.Direction(), glm::vec2(0, 0));
    UiInput::PointerMove(engine(), 0, {460, 380});
    ExpectNear({stick.Direction(), 0}, {0.6f, 0.8f, 0}, 1e-5f);
    UiInput::PointerUp(engine(), 0, {460, 380});
    EXPECT_FALSE(ring.ActiveSelf());
    EXPECT_FALSE(stick.IsHeld());
    ExpectNear({stick.Direction(), 0}, {0.6f, 0.8f, 0}, 1e-5f);
    // Next time the ring sits back from the finger by half again where the knob was.
    UiInput::PointerDown(engine(), 0, {500, 500});
    ExpectNear({RingCentre(), 0}, {500.0f - 60.0f * 1.5f, 500.0f - 80.0f * 1.5f, 0}, 1e-3f);
}

}  // namespace
}  // namespace Zorvikon::Testing
