// The keyboard's movement axes: which keys move which way, and cancelling.
#include <initializer_list>

#include "engine/input/input_axes.h"
#include "engine/input/key_input.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Drives the two movement axes through injected keys and reads them back as floats. Hold queues
// key events and runs a frame, because an axis answers from the keys the engine took in during its
// last input phase. Horizontal and Vertical then read that state without changing it.
class InputAxesTest : public EngineTest {
protected:
    // Holds exactly these keys as of the next input phase.
    void Hold(std::initializer_list<Key> keys)
    {
        // Releasing comes first so that keys held by the previous case do not leak into this one;
        // an up for a key that is not held is dropped.
        for (Key key : {Key::A, Key::D, Key::W, Key::S, Key::Left, Key::Right, Key::Up, Key::Down}) KeyInput::Of(engine()).InjectUp(key);
        for (Key key : keys) KeyInput::Of(engine()).InjectDown(key);
        Frames(1);
    }
    float Horizontal() { return InputAxes::GetAxis(engine(), InputAxes::kHorizontal); }
    float Vertical() { return InputAxes::GetAxis(engine(), InputAxes::kVertical); }
};

TEST_F(InputAxesTest, LettersAndArrowsMoveTheirWayAndOppositesCancel)
{
    struct Case {
        std::initializer_list<Key> held;
        float horizontal;
        float vertical;
    };
    // Two keys for the same way count once, so D with Right gives 1 and not 2.
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::D}, 1, 0},
        {{Key::Left}, -1, 0},
        {{Key::W}, 0, 1},
        {{Key::Down}, 0, -1},
        {{Key::A, Key::S}, -1, -1},
        {{Key::Right, Key::W}, 1, 1},
        {{Key::A, Key::D}, 0, 0},
        {{Key::Up, Key::S}, 0, 0},
        {{Key::D, Key::Right}, 1, 0},
    };
    for (const Case& test : cases) {
        Hold(test.held);
        EXPECT_EQ(Horizontal(), test.horizontal) << test.held.size();
        EXPECT_EQ(Vertical(), test.vertical) << test.held.size();
    }
}

TEST_F(InputAxesTest, AnAxisWithoutThatNameReadsZeroWithAnError)
{
    // D keeps the horizontal axis at 1, so the zero below must come from the failed name lookup.
    Hold({Key::D});
    EXPECT_EQ(InputAxes::GetAxis(engine(), "horizontal"), 0.0f);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "There is no input axis \"horizontal\""), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
