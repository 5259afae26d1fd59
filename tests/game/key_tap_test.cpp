// The selfie keys become the tap channel: a first press counts, auto-repeats and other keys
// do not, and nothing counts while something else has the player's attention.
#include <memory>

#include "engine/input/key_input.h"
#include "game/key_tap.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::Behaviour_GLP_KeyTap;

class KeyTapTest : public EngineTest {
protected:
    KeyTapTest()
    {
        keyTap = &engine().CreateObject("Tap Input").AddComponent<Behaviour_GLP_KeyTap>();
        keyTap->onTap = tap;
    }

    void Press(Key key, bool repeat = false)
    {
        KeyInput::Of(engine()).InjectDown(key, repeat);
        Frames(1);
    }

    std::shared_ptr<VoidChannel> tap = std::make_shared<VoidChannel>("tap");
    Behaviour_GLP_KeyTap* keyTap = nullptr;
};

TEST_F(KeyTapTest, SpaceAndEnterTapOncePerPress)
{
    Heard<void> taps(*tap);
    Press(Key::Space);
    Press(Key::Space, true);  // held down
    KeyInput::Of(engine()).InjectUp(Key::Space);
    Press(Key::Enter);
    Press(Key::Escape);
    Press(Key::A);
    EXPECT_EQ(taps.raises, 2);
}

TEST_F(KeyTapTest, NothingCountsWhileBlockedOrDisabled)
{
    Heard<void> taps(*tap);
    bool blocked = true;
    keyTap->_blocked = [&blocked] { return blocked; };
    Press(Key::Space);
    KeyInput::Of(engine()).InjectUp(Key::Space);
    blocked = false;
    keyTap->SetEnabled(false);
    Press(Key::Space);
    KeyInput::Of(engine()).InjectUp(Key::Space);
    EXPECT_EQ(taps.raises, 0);
    keyTap->SetEnabled(true);
    Press(Key::Space);
    EXPECT_EQ(taps.raises, 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
