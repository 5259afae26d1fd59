// Pinches: entered by two fingers without a measure, sampled at most every 0.1 s of real
// time as the change of their distance, ended 0.1 s after a finger lifts; a pinch destroyed
// while a sample's wait runs is never written to.
#include "engine/input/touch_input.h"
#include "movement/behaviour_pinch_input.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

class PinchInputTest : public EngineTest {
protected:
    PinchInputTest()
    {
        pinch = &engine().CreateObject("Pinch").AddComponent<Behaviour_PinchInput>();
        pinch->onClampEnter.AddListener([this] { ++enters; });
        pinch->onClampExit.AddListener([this] { ++exits; });
        Frames(1, kFrame);
    }

    // Two fingers level with each other, `spread` pixels apart about x = 500.
    void Place(float spread, bool down = false)
    {
        const glm::vec2 a{500.0f - spread / 2.0f, 800.0f};
        const glm::vec2 b{500.0f + spread / 2.0f, 800.0f};
        if (down) {
            TouchInput::Of(engine()).InjectDown(0, a);
            TouchInput::Of(engine()).InjectDown(1, b);
        } else {
            TouchInput::Of(engine()).InjectMove(0, a);
            TouchInput::Of(engine()).InjectMove(1, b);
        }
    }

    static constexpr float kFrame = 0.03f;  // a sample every four frames
    Behaviour_PinchInput* pinch = nullptr;
    int enters = 0;
    int exits = 0;
};

TEST_F(PinchInputTest, ASpreadWithinOneWindowIsReportedAtTheNextSample)
{
    Place(200.0f, true);
    Frames(1, kFrame);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(pinch->clampValue(), 0.0f);  // entering measures nothing
    Frames(1, kFrame);                       // the first sample: the distance to start from
    EXPECT_EQ(pinch->clampValue(), 0.0f);
    for (float spread : {210.0f, 220.0f, 230.0f}) {
        Place(spread);
        Frames(1, kFrame);
        EXPECT_EQ(pinch->clampValue(), 0.0f) << "still waiting out the window";
    }
    Frames(2, kFrame);
    EXPECT_EQ(pinch->clampValue(), 30.0f);
    Place(215.0f);
    Frames(1, kFrame);
    EXPECT_EQ(pinch->clampValue(), 30.0f);  // kept between samples
    Frames(4, kFrame);
    EXPECT_EQ(pinch->clampValue(), -15.0f);
    EXPECT_EQ(enters, 1);
}

TEST_F(PinchInputTest, AFingerLiftedEndsThePinchAMomentLater)
{
    Place(200.0f, true);
    Frames(2, kFrame);
    Place(260.0f);
    Frames(6, kFrame);
    ASSERT_NE(pinch->clampValue(), 0.0f);
    TouchInput::Of(engine()).InjectUp(1, {630, 800});
    Frames(2, kFrame);
    EXPECT_EQ(exits, 0);
    EXPECT_NE(pinch->clampValue(), 0.0f);
    Frames(3, kFrame);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(pinch->clampValue(), 0.0f);
    // A new pinch starts over: entered, then measured from its own first distance.
    TouchInput::Of(engine()).InjectDown(1, {900, 800});
    Frames(2, kFrame);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(pinch->clampValue(), 0.0f);
}

TEST_F(PinchInputTest, OneOrThreeFingersAreNoPinch)
{
    TouchInput::Of(engine()).InjectDown(0, {100, 100});
    Frames(3, kFrame);
    TouchInput::Of(engine()).InjectDown(1, {200, 100});
    TouchInput::Of(engine()).InjectDown(2, {300, 100});
    Frames(3, kFrame);
    EXPECT_EQ(enters, 0);
}

TEST_F(PinchInputTest, APinchDestroyedDuringASamplesWaitIsLeftAlone)
{
    Place(200.0f, true);
    Frames(2, kFrame);  // sampled: the wait to clear runs
    engine().Destroy(pinch->object());
    TouchInput::Of(engine()).InjectUp(0, {400, 800});
    Frames(10, kFrame);  // the wait and the end come due with no pinch to reach
    EXPECT_EQ(exits, 0);
}

}  // namespace
}  // namespace Zorvikon::Testing
