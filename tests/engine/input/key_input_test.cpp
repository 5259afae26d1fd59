// Keys from injected input: when their events arrive, what is held, and repeats.
#include <string>
#include <vector>

#include "engine/input/key_input.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Records what the facility reports, the way game components subscribe.
class KeyLog : public Component {
public:
    // One entry per event in the order heard, such as "down Space", "repeat Enter" or "up Esc".
    std::vector<std::string> events;

protected:
    void OnEnabled() override
    {
        // The object and method together identify a subscription, so OnDisabled can build an equal
        // pair to take it away again.
        KeyInput::Of(engine()).OnKeyDown().Subscribe({this, &KeyLog::Down});
        KeyInput::Of(engine()).OnKeyUp().Subscribe({this, &KeyLog::Up});
    }
    void OnDisabled() override
    {
        KeyInput::Of(engine()).OnKeyDown().Unsubscribe({this, &KeyLog::Down});
        KeyInput::Of(engine()).OnKeyUp().Unsubscribe({this, &KeyLog::Up});
    }

private:
    void Down(const KeyPress& press)
    {
        // First presses and repeats come through the same event, and the flag alone tells them
        // apart.
        events.push_back(std::string(press.repeat ? "repeat " : "down ") + std::string(KeyName(press.key)));
    }
    void Up(const KeyPress& press) { events.push_back("up " + std::string(KeyName(press.key))); }
};

class KeyInputTest : public EngineTest {
protected:
    // Adding the component enables it at once, so it is subscribed before a test injects its first
    // key.
    KeyLog& keys = engine().CreateObject("log").AddComponent<KeyLog>();
};

TEST_F(KeyInputTest, KeysArriveInTheNextFramesInputPhaseInTheOrderInjected)
{
    KeyInput::Of(engine()).InjectDown(Key::Space);
    KeyInput::Of(engine()).InjectDown(Key::Escape);
    KeyInput::Of(engine()).InjectUp(Key::Space);
    EXPECT_TRUE(keys.events.empty());
    EXPECT_FALSE(KeyInput::Of(engine()).IsDown(Key::Escape));

    Frames(1);
    // Space went down and up within one frame: both events are heard, although afterwards it reads
    // as not held.
    EXPECT_EQ(keys.events, (std::vector<std::string>{"down Space", "down Esc", "up Space"}));
    EXPECT_TRUE(KeyInput::Of(engine()).IsDown(Key::Escape));
    EXPECT_FALSE(KeyInput::Of(engine()).IsDown(Key::Space));
}

TEST_F(KeyInputTest, ADownWhileHeldIsARepeatAndAnUpOfAKeyNotHeldIsDropped)
{
    KeyInput::Of(engine()).InjectDown(Key::Enter);
    KeyInput::Of(engine()).InjectDown(Key::Enter);        // the device forgot to call it a repeat
    KeyInput::Of(engine()).InjectDown(Key::Enter, true);
    KeyInput::Of(engine()).InjectUp(Key::Enter);
    KeyInput::Of(engine()).InjectUp(Key::Enter);          // already up
    KeyInput::Of(engine()).InjectUp(Key::A);              // never down
    KeyInput::Of(engine()).InjectDown(Key::Unknown);      // a key the front-end could not name
    Frames(1);
    // Seven injections give four events: the second Enter became a repeat by itself, and the last
    // three were dropped.
    EXPECT_EQ(keys.events, (std::vector<std::string>{"down Enter", "repeat Enter", "repeat Enter", "up Enter"}));
}

TEST_F(KeyInputTest, AListenerThatIsGoneHearsNothing)
{
    // Counted beforehand instead of taken to be one, so other subscribers to key downs do not
    // upset the comparison.
    const std::size_t withTheListener = KeyInput::Of(engine()).OnKeyDown().SubscriberCount();
    // Destroying disables the component first, and its OnDisabled takes the subscription back; the
    // frame after lets the destruction finish.
    engine().Destroy(keys.object());
    Frames(1);
    KeyInput::Of(engine()).InjectDown(Key::Space);
    Frames(1);
    EXPECT_EQ(KeyInput::Of(engine()).OnKeyDown().SubscriberCount(), withTheListener - 1);
    EXPECT_TRUE(KeyInput::Of(engine()).IsDown(Key::Space));
}

}  // namespace
}  // namespace Zorvikon::Testing
