// Listeners on the log: they hear every line beside the capture, in order, and never loop.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"

namespace Zorvikon::Testing {
namespace {

// Writes lines through Log and compares what a LogSink's callback received with what a LogCapture
// kept. A sink listens from its construction to its destruction, so scope decides which lines it
// hears, and the callbacks write into locals declared before it.
TEST(LogSink, HearsEveryLineWhileAliveAndTheCaptureStillGetsThem)
{
    LogCapture capture;
    std::vector<LogLine> heard;
    {
        LogSink sink([&](const LogLine& line) { heard.push_back(line); });
        Log::Info("one");
        Log::Error("two");
    }
    Log::Warning("after");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].level, LogLevel::Info);
    EXPECT_EQ(heard[0].text, "one");
    EXPECT_EQ(heard[1].level, LogLevel::Error);
    EXPECT_EQ(heard[1].text, "two");
    EXPECT_EQ(capture.Lines().size(), 3u);
}

TEST(LogSink, ALineWrittenByAListenerReachesNoListenerButIsCaptured)
{
    LogCapture capture;
    int heard = 0;
    LogSink echo([&](const LogLine& line) {
        ++heard;
        // Written from inside the callback: were it handed to the listener again, each echo would
        // cause another without end.
        Log::Info("echo of " + line.text);
    });
    Log::Info("first");
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "echo of first"));
}

TEST(LogSink, AListenerRemovedByAnotherDuringALineIsNotCalled)
{
    LogCapture capture;
    std::unique_ptr<LogSink> second;
    int secondHeard = 0;
    LogSink first([&](const LogLine&) { second.reset(); });
    // Created after first, so first's callback runs while second is still due to hear the same
    // line.
    second = std::make_unique<LogSink>([&](const LogLine&) { ++secondHeard; });
    Log::Info("line");
    EXPECT_EQ(secondHeard, 0);
    EXPECT_EQ(second, nullptr);
}

}  // namespace
}  // namespace Zorvikon::Testing
