// Channels and shared variables: the order of callbacks, replay to late registrants, and
// a listener that re-raises its own channel.
#include <string>
#include <vector>

#include "engine/variable.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ChannelTest = EngineTest;

// The value callback registers first, yet the expected order puts "plain" first, so kind decides
// before registration order does. Raise(4) reaches both kinds. The bare Raise() carries no value,
// so it adds only the second "plain". Nothing has been raised when the callbacks register, so the
// buffer of one has nothing to replay into the order.
TEST_F(ChannelTest, ValueRaiseRunsPlainCallbacksThenValueCallbacks)
{
    IntChannel channel("likes", 1);
    std::vector<std::string> order;
    channel.Register(IntChannel::ValueCallback([&order](int value) { order.push_back("value " + std::to_string(value)); }));
    channel.Register(IntChannel::Callback([&order] { order.push_back("plain"); }));
    channel.Raise(4);
    channel.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "value 4", "plain"}));
}

TEST_F(ChannelTest, LateValueRegistrantsGetTheBufferOldestFirst)
{
    struct Case {
        std::size_t bufferSize;
        std::vector<float> expected;
    };
    // Three values are raised in each case, and the buffer drops the oldest once full: a size of 2
    // holds 1, then 1 and 2, then 2 and 3. A size of 5 is never filled and replays just the three
    // it has.
    for (const Case& test : {Case{0, {}}, Case{1, {3.0f}}, Case{2, {2.0f, 3.0f}}, Case{5, {1.0f, 2.0f, 3.0f}}}) {
        FloatChannel channel("fill", test.bufferSize);
        channel.Raise(1.0f);
        channel.Raise(2.0f);
        channel.Raise();  // buffers nothing
        channel.Raise(3.0f);
        std::vector<float> received;
        channel.Register(FloatChannel::ValueCallback([&received](float value) { received.push_back(value); }));
        EXPECT_EQ(received, test.expected) << "buffer of " << test.bufferSize;
    }
}

// Without a replay buffer a raise nobody hears returns at once; any one listener of
// either kind must still hear it, also one that came after the last one left.
TEST_F(ChannelTest, UnbufferedRaisesReachWhoeverListens)
{
    for (const bool plain : {true, false}) {
        FloatChannel channel("progress", 0);
        int heard = 0;
        // Both branches return a Connection, so the same steps run for either kind of listener.
        // Other tests here drop that return value and still hear raises, so a registration lasts
        // until Disconnect is called on it.
        auto listen = [&] {
            return plain ? channel.Register(FloatChannel::Callback([&heard] { ++heard; }))
                         : channel.Register(FloatChannel::ValueCallback([&heard](float) { ++heard; }));
        };
        channel.Raise(1.0f);
        {
            Connection first = listen();
            channel.Raise(2.0f);
            first.Disconnect();
        }
        channel.Raise(3.0f);
        Connection again = listen();
        channel.Raise(4.0f);
        // Only the raises of 2 and 4 are counted. The first comes before anyone listens, and the
        // third falls between the disconnect and the new registration.
        EXPECT_EQ(heard, 2) << (plain ? "plain" : "value") << " listener";
    }
}

TEST_F(ChannelTest, TextChannelsCarryTextByReference)
{
    TextChannel channel("names");
    std::string heard;
    channel.Register(TextChannel::ValueCallback([&heard](const std::string& text) { heard = text; }));
    channel.Raise(std::string("Ana \"B\""));
    EXPECT_EQ(heard, "Ana \"B\"");
}

TEST_F(ChannelTest, RaisingTheLatestBufferedTextAgainHandsEveryCallbackThatText)
{
    // A buffer of one: the push of the raised value frees the entry it was read from.
    TextChannel channel("names", 1);
    channel.Raise(std::string("a long enough name to live on the heap"));
    std::vector<std::string> heard;
    channel.Register(TextChannel::ValueCallback([&heard](const std::string& text) { heard.push_back(text); }));
    channel.Register(TextChannel::ValueCallback([&heard](const std::string& text) { heard.push_back(text); }));
    // Each registration has already replayed the buffered text, so the list holds two entries
    // here. Clearing them leaves only what the next raise delivers.
    heard.clear();
    channel.Raise(channel.ReplayBuffer().back());
    EXPECT_EQ(heard, (std::vector<std::string>(2, "a long enough name to live on the heap")));
}

TEST_F(ChannelTest, RaisingInsideItsOwnRaiseStopsAtADepthLimit)
{
    VoidChannel channel("loop");
    int calls = 0;
    // Each call raises once more from inside the running raise, so calls counts the nesting depth.
    // Sixteen levels run the callback; the next raise is refused with one error that names the
    // channel, and the stack unwinds.
    channel.Register([&] {
        ++calls;
        channel.Raise();
    });
    channel.Raise();
    EXPECT_EQ(calls, 16);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "`loop`"), 1u);
}

TEST_F(ChannelTest, VariablesRaiseTheirChangeChannelWithTheNewValue)
{
    IntVariable level(1, "level");
    int heard = 0;
    // heard starts at 0, so the 7 can only have come through the change channel. Setting the value
    // leaves InitialValue at the constructor's 1.
    level.Changed().Register(IntChannel::ValueCallback([&heard](int value) { heard = value; }));
    level.SetValue(7);
    EXPECT_EQ(heard, 7);
    EXPECT_EQ(level.Value(), 7);
    EXPECT_EQ(level.InitialValue(), 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
