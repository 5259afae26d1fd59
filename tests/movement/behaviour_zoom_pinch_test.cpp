// Pinch zoom: on while the pinch is, still inside the dead zone, the lens moved by the
// pinch times the frame time, and steps that would leave its range skipped, not cut.
#include "engine/input/touch_input.h"
#include "movement/behaviour_pinch_input.h"
#include "movement/behaviour_zoom_pinch.h"
#include "tests/support/camera_rig.h"

namespace Zorvikon::Testing {
namespace {

class ZoomPinchTest : public CameraRigTest {
protected:
    ZoomPinchTest()
    {
        shot = &AddVirtualCamera();
        shot->lens.fieldOfView = 60.0f;
        Object& gestures = engine().CreateObject("Gestures");
        pinch = &gestures.AddComponent<Behaviour_PinchInput>();
        zoom = &gestures.AddComponent<Behaviour_ZoomPinch>();
        zoom->_vCamera = shot;
        zoom->_clampInput = pinch;
        zoom->_minFov = 20.0f;
        zoom->_sensibilityInput = 2.0f;
        Frames(1, kFrame);
    }

    // Pinches with the fingers `rate` pixels further apart every frame for that many frames.
    void Pinch(float rate, int frames)
    {
        TouchInput::Of(engine()).InjectDown(0, {500.0f - spread / 2, 800});
        TouchInput::Of(engine()).InjectDown(1, {500.0f + spread / 2, 800});
        Frames(1, kFrame);
        for (int i = 0; i < frames; ++i) {
            spread += rate;
            TouchInput::Of(engine()).InjectMove(0, {500.0f - spread / 2, 800});
            TouchInput::Of(engine()).InjectMove(1, {500.0f + spread / 2, 800});
            Frames(1, kFrame);
        }
        TouchInput::Of(engine()).InjectUp(0, {500.0f - spread / 2, 800});
        TouchInput::Of(engine()).InjectUp(1, {500.0f + spread / 2, 800});
        Frames(6, kFrame);
    }

    static constexpr float kFrame = 0.03f;
    VirtualCamera* shot = nullptr;
    Behaviour_PinchInput* pinch = nullptr;
    Behaviour_ZoomPinch* zoom = nullptr;
    float spread = 300.0f;
};

TEST_F(ZoomPinchTest, TheLensMovesWithThePinchOutsideTheDeadZone)
{
    EXPECT_EQ(zoom->maxFoV(), 60.0f);
    const struct {
        const char* what;
        bool reversed;
        float rate;  // pixels a frame: a sample every five frames
        int sign;    // of the change of the field of view
    } cases[] = {
        {"closing narrows the view", false, -5.0f, -1},
        {"spreading widens it", false, 5.0f, 1},
        {"spreading narrows it when reversed", true, 5.0f, -1},
        {"inside the dead zone nothing", false, -1.5f, 0},  // 7.5 a sample
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shot->lens.fieldOfView = 50.0f;
        zoom->_reversedDirection = c.reversed;
        Pinch(c.rate, 24);
        const float change = shot->lens.fieldOfView - 50.0f;
        if (c.sign == 0) {
            EXPECT_EQ(change, 0.0f);
        } else {
            // 25 pixels a sample from the second sample until the pinch ends, about 24
            // frames of 25 / 10 x 0.03 s x 2.
            EXPECT_GT(change * static_cast<float>(c.sign), 0.0f);
            EXPECT_NEAR(std::abs(change), 24 * 0.15f, 0.5f);
        }
        EXPECT_FALSE(zoom->zoomActive());
    }
}

TEST_F(ZoomPinchTest, AStepThatWouldLeaveTheRangeIsSkippedSoItStopsShortOfTheEnd)
{
    zoom->_sensibilityInput = 25.0f;  // nearly 2 degrees a frame at 25 pixels a sample
    shot->lens.fieldOfView = 21.0f;
    Pinch(-5.0f, 24);  // closing: narrower, towards the least of 20 degrees
    EXPECT_EQ(shot->lens.fieldOfView, 21.0f);
    shot->lens.fieldOfView = 59.0f;
    Pinch(5.0f, 24);  // spreading: wider, towards the 60 of its first frame
    EXPECT_EQ(shot->lens.fieldOfView, 59.0f);
}

TEST_F(ZoomPinchTest, WithoutAPinchOrACameraItStaysStill)
{
    Object& loose = engine().CreateObject("Loose");
    loose.AddComponent<Behaviour_ZoomPinch>();
    Frames(1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "needs a pinch input and a virtual camera"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
