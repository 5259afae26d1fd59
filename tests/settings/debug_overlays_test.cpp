// The performance monitor and the in-game console.
#include <string>

#include "engine/ui/text.h"
#include "settings/view_in_game_console.h"
#include "settings/view_performance_monitor.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

using DebugOverlaysTest = SettingsTest;

// The text changes once half a second has been gathered. One frame of 0.05 s is too little; ten
// make 0.5 s, so 10 / 0.5 = 20 FPS at 50 ms. Twenty frames of 0.025 s fill the next window and
// give 40 FPS, where an average since the start would give 30.
TEST_F(DebugOverlaysTest, TheMonitorShowsFramesPerSecondAndFrameTimeOfTheLastHalfSecond)
{
    Object& object = engine().CreateObject("Monitor");
    Text& text = object.AddComponent<Text>();
    object.AddComponent<View_PerformanceMonitor>();
    Frames(1, 0.05f);
    EXPECT_EQ(text.text, "-- FPS");
    Frames(9, 0.05f);
    EXPECT_EQ(text.text, "20 FPS  50.0 ms");
    Frames(20, 0.025f);
    EXPECT_EQ(text.text, "40 FPS  25.0 ms");
}

TEST_F(DebugOverlaysTest, TheConsoleShowsTheLatestLinesNewestFirstWhileShown)
{
    Object& panel = engine().CreateObject("Console");
    Text& text = panel.AddComponent<Text>();
    // The component sits on another object than its text panel, so hiding the panel does not stop
    // it from collecting lines.
    auto& console = engine().CreateObject("Root").AddComponent<View_InGameConsole>();
    console._text = text;
    console._maxLines = 3;
    Log::Info("one");
    Log::Warning("two");
    Frames(1);
    EXPECT_EQ(text.text, "[warning] two\n[info] one");

    panel.SetActive(false);
    Log::Error("three");
    Log::Info("four");
    Frames(1);
    EXPECT_EQ(text.text, "[warning] two\n[info] one");  // hidden: left alone
    panel.SetActive(true);
    Frames(1);
    // Both lines logged while hidden were kept; with a limit of three, "one" is the line that
    // falls out.
    EXPECT_EQ(text.text, "[info] four\n[error] three\n[warning] two");
}

TEST_F(DebugOverlaysTest, ADestroyedConsoleHearsNothingMore)
{
    auto& console = engine().CreateObject("Root").AddComponent<View_InGameConsole>();
    Log::Info("before");
    engine().Destroy(console.object());
    Frames(1);
    // The log outlives the console, so a listener left behind would be called on a destroyed
    // component.
    Log::Info("after");  // reaches no freed console
    EXPECT_TRUE(log.Contains(LogLevel::Info, "after"));
}

}  // namespace
}  // namespace Zorvikon::Testing
