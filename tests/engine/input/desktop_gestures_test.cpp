// Desktop gestures: the wheel pinches two fingers about the pointer, spreading as real
// fingers would and lifting once the wheel rested; a held key mirrors the pressing pointer
// about the window's centre.
#include <map>

#include "engine/input/desktop_gestures.h"
#include "engine/input/touch_input.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

class DesktopGesturesTest : public EngineTest {
protected:
    DesktopGesturesTest() { Screen::Of(engine()).SetSize(1000.0f, 2000.0f); }

    // A frame of the window: the gestures move on, then the engine ticks.
    void Frame(float seconds = 0.05f)
    {
        now += seconds;
        gestures.Update(now);
        engine().Tick(seconds);
    }

    std::map<int, glm::vec2> Touching() const
    {
        std::map<int, glm::vec2> touching;
        for (const Finger& finger : TouchInput::Of(engine()).Fingers())
            if (finger.Set) touching[finger.Index] = finger.ScreenPosition;
        return touching;
    }

    float WheelSpread() const
    {
        const auto touching = Touching();
        return touching.at(DesktopGestures::kWheelFingerB).x - touching.at(DesktopGestures::kWheelFingerA).x;
    }

    DesktopGestures gestures{engine()};
    double now = 0.0;
};

TEST_F(DesktopGesturesTest, TheWheelSpreadsTwoFingersAboutThePointerAndLiftsThemAtRest)
{
    Frame();
    gestures.Wheel(2.0f, {400, 900});
    Frame();
    ASSERT_EQ(Touching().size(), 2u);
    EXPECT_EQ(Touching().at(DesktopGestures::kWheelFingerA).y, 900.0f);
    EXPECT_EQ((Touching().at(DesktopGestures::kWheelFingerA).x + Touching().at(DesktopGestures::kWheelFingerB).x) / 2.0f, 400.0f);
    const float first = WheelSpread();
    Frame();
    EXPECT_GT(WheelSpread(), first);  // on its way, not there at once
    Frame(0.5f);
    EXPECT_EQ(WheelSpread(), 280.0f);  // 200 and two notches of 40
    gestures.Wheel(-5.0f, {0, 0});     // towards you: closes, about the same centre
    Frame(1.0f);
    EXPECT_EQ(WheelSpread(), 80.0f);
    EXPECT_EQ(Touching().size(), 2u);  // resting, but not long enough yet
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_TRUE(Touching().empty());
}

TEST_F(DesktopGesturesTest, ClosingStopsBeforeTheFingersCross)
{
    Frame();
    gestures.Wheel(-100.0f, {500, 500});
    Frame(2.0f);
    EXPECT_EQ(WheelSpread(), 20.0f);
}

TEST_F(DesktopGesturesTest, AHeldKeyMirrorsThePressingPointerAboutTheCentre)
{
    gestures.PointerDown({300, 700});
    Frame();
    EXPECT_TRUE(Touching().empty());  // the mouse's own finger is the window's to inject
    gestures.MirrorKey(true);
    Frame();
    EXPECT_EQ(Touching().at(DesktopGestures::kMirrorFinger), glm::vec2(700, 1300));
    gestures.PointerMove({100, 200});
    Frame();
    EXPECT_EQ(Touching().at(DesktopGestures::kMirrorFinger), glm::vec2(900, 1800));
    gestures.PointerUp({100, 200});
    Frame();
    EXPECT_TRUE(Touching().empty());
    gestures.PointerDown({500, 500});  // key still held: a new press mirrors at once
    Frame();
    EXPECT_EQ(Touching().at(DesktopGestures::kMirrorFinger), glm::vec2(500, 1500));
    gestures.MirrorKey(false);
    Frame();
    EXPECT_TRUE(Touching().empty());
    gestures.PointerMove({10, 10});  // no mirror without the key
    Frame();
    EXPECT_TRUE(Touching().empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
