// Taps on the game area become the tap channel; taps that start over the UI, and taps while
// the tap input is disabled, do not.
#include <memory>

#include "engine/input/touch_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/tap_input.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::Behaviour_GLP_TapInput;

// Injects taps at screen positions and counts what comes out on the tap channel. The scene holds
// the tap input and a canvas with one element near a corner: a tap at {100, 100} starts on it,
// while one around {600, 600} falls on the free game area.
class TapInputTest : public EngineTest {
protected:
    TapInputTest()
    {
        // Nothing is enabled until the scope ends, so the tap input already has its channel by
        // then.
        Engine::BuildScope scope(engine());
        tapInput = &engine().CreateObject("Tap Input").AddComponent<Behaviour_GLP_TapInput>();
        tapInput->onTap = tap;
        Canvas& canvas = engine().CreateObject("Canvas").AddComponent<Canvas>();
        Object& button = engine().CreateObject("Upgrade Button", &canvas.object());
        button.AddComponent<RectTransform>().Place({0, 0}, {200, 200}, {100, 100});
        // An Image with no Button component is enough to hold a tap back.
        button.AddComponent<Image>();
    }

    void Tap(glm::vec2 position, int finger = 0)
    {
        TouchInput::Of(engine()).InjectDown(finger, position);
        TouchInput::Of(engine()).InjectUp(finger, position);
        Frames(1);
    }

    // Initialised before the constructor's body runs, which hands it to the tap input.
    std::shared_ptr<VoidChannel> tap = std::make_shared<VoidChannel>("tap");
    Behaviour_GLP_TapInput* tapInput = nullptr;
};

TEST_F(TapInputTest, EveryTapOnTheGameAreaCounts)
{
    Heard<void> taps(*tap);
    Tap({600, 600});
    Tap({601, 600});
    // The mouse counts just as a finger does.
    Tap({600, 600}, TouchInput::MouseIndex);
    EXPECT_EQ(taps.raises, 3);
}

TEST_F(TapInputTest, ATapThatStartsOnAButtonRaisesNothing)
{
    Heard<void> taps(*tap);
    Tap({100, 100});
    EXPECT_EQ(taps.raises, 0);
}

TEST_F(TapInputTest, ADisabledTapInputRaisesNothing)
{
    Heard<void> taps(*tap);
    tapInput->SetEnabled(false);
    Tap({600, 600});
    tapInput->SetEnabled(true);
    Tap({600, 600});
    // Exactly one: the tap made while disabled was not saved up and raised later.
    EXPECT_EQ(taps.raises, 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
