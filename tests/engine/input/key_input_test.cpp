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
    std::vector<std::string> events;

protected:
    void OnEnabled() override
    {
        KeyInput::OnKeyDown().Subscribe({this, &KeyLog::Down});
        KeyInput::OnKeyUp().Subscribe({this, &KeyLog::Up});
    }
    void OnDisabled() override
    {
        KeyInput::OnKeyDown().Unsubscribe({this, &KeyLog::Down});
        KeyInput::OnKeyUp().Unsubscribe({this, &KeyLog::Up});
    }

private:
    void Down(const KeyPress& press)
    {
        events.push_back(std::string(press.repeat ? "repeat " : "down ") + std::string(KeyName(press.key)));
    }
    void Up(const KeyPress& press) { events.push_back("up " + std::string(KeyName(press.key))); }
};

class KeyInputTest : public EngineTest {
protected:
    KeyLog& keys = engine().CreateObject("log").AddComponent<KeyLog>();
};

TEST_F(KeyInputTest, KeysArriveInTheNextFramesInputPhaseInTheOrderInjected)
{
    KeyInput::InjectDown(Key::Space);
    KeyInput::InjectDown(Key::Escape);
    KeyInput::InjectUp(Key::Space);
    EXPECT_TRUE(keys.events.empty());
    EXPECT_FALSE(KeyInput::IsDown(Key::Escape));

    Frames(1);
    EXPECT_EQ(keys.events, (std::vector<std::string>{"down Space", "down Esc", "up Space"}));
    EXPECT_TRUE(KeyInput::IsDown(Key::Escape));
    EXPECT_FALSE(KeyInput::IsDown(Key::Space));
}

TEST_F(KeyInputTest, ADownWhileHeldIsARepeatAndAnUpOfAKeyNotHeldIsDropped)
{
    KeyInput::InjectDown(Key::Enter);
    KeyInput::InjectDown(Key::Enter);        // the device forgot to call it a repeat
    KeyInput::InjectDown(Key::Enter, true);
    KeyInput::InjectUp(Key::Enter);
    KeyInput::InjectUp(Key::Enter);          // already up
    KeyInput::InjectUp(Key::A);              // never down
    KeyInput::InjectDown(Key::Unknown);      // a key the front-end could not name
    Frames(1);
    EXPECT_EQ(keys.events, (std::vector<std::string>{"down Enter", "repeat Enter", "repeat Enter", "up Enter"}));
}

TEST_F(KeyInputTest, AListenerThatIsGoneHearsNothing)
{
    engine().Destroy(keys.object());
    Frames(1);
    KeyInput::InjectDown(Key::Space);
    Frames(1);
    EXPECT_EQ(KeyInput::OnKeyDown().SubscriberCount(), 0u);
    EXPECT_TRUE(KeyInput::IsDown(Key::Space));
}

}  // namespace
}  // namespace Zorvikon::Testing
