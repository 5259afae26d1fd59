// The debug menu's registry: actions replaced in place, sorted sections, the log newest
// first, and the standard actions.
#include <string>
#include <vector>

#include "settings/zorvik_debugger.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ZorvikDebuggerTest = SettingsTest;

// Checks the registry of debug actions through its static functions: adding and replacing,
// grouping by section, running by name and logging. This helper reduces actions to their names, so
// one expectation covers both the content and the order of a list.
std::vector<std::string> Names(const std::vector<DebugAction>& actions)
{
    std::vector<std::string> names;
    for (const DebugAction& action : actions) names.push_back(action.name());
    return names;
}

TEST_F(ZorvikDebuggerTest, AnActionUnderATakenNameReplacesItInPlace)
{
    std::vector<std::string> ran;
    int added = 0;
    ZorvikDebugger::OnAddAction().Add([&] { ++added; });
    ZorvikDebugger::AddAction([&] { ran.push_back("old A"); }, "A", "One", "");
    ZorvikDebugger::AddAction([&] { ran.push_back("B"); }, "B", "One", "");
    // The name alone identifies an action: this one keeps index 0 but moves from "One" to "Two",
    // which leaves only B in "One".
    ZorvikDebugger::AddAction([&] { ran.push_back("new A"); }, "A", "Two", "");
    EXPECT_EQ(Names(ZorvikDebugger::actions()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ZorvikDebugger::actions()[0].section(), "Two");
    EXPECT_EQ(Names(ZorvikDebugger::GetSectionActions("One")), (std::vector<std::string>{"B"}));
    // A replacement raises the event as well.
    EXPECT_EQ(added, 3);
    ZorvikDebugger::CallAction("A");
    // Names are case-sensitive, so this call finds nothing and runs nothing.
    ZorvikDebugger::CallAction("a");
    EXPECT_EQ(ran, (std::vector<std::string>{"new A"}));
}

TEST_F(ZorvikDebuggerTest, SectionsAreDistinctAndInTextOrder)
{
    // The current count goes into each name ("in Progression0", "in Progression3"); with equal
    // names the second would replace the first and no section would repeat.
    for (const char* section : {"Progression", "Resources", "Debug", "Progression", "Aaa"})
        ZorvikDebugger::AddAction({}, std::string("in ") + section + std::to_string(ZorvikDebugger::actions().size()),
                                  section, "");
    EXPECT_EQ(ZorvikDebugger::sections(), (std::vector<std::string>{"Aaa", "Debug", "Progression", "Resources"}));
}

TEST_F(ZorvikDebuggerTest, TheLogShowsTheNewestEntryOnTopAndSkipsEmptyOnes)
{
    int logged = 0;
    ZorvikDebugger::OnAddLog().Add([&] { ++logged; });
    ZorvikDebugger::Log("x");
    ZorvikDebugger::Log("");
    ZorvikDebugger::Log("y");
    // Entries go in front, each parted from the older text by a blank line, so the initial message
    // stays last.
    EXPECT_EQ(ZorvikDebugger::log(), "y\n\nx\n\nDebugger Initialized Sucess...");
    EXPECT_EQ(logged, 2);
}

TEST_F(ZorvikDebuggerTest, PressingAnActionRunsItThenLogsItsMessage)
{
    std::vector<std::string> order;
    ZorvikDebugger::OnAddLog().Add([&] { order.push_back("logged"); });
    ZorvikDebugger::AddAction([&] { order.push_back("ran"); }, "Go", "Debug", "Went");
    ZorvikDebugger::AddAction({}, "Say", "Debug", "Said");
    ZorvikDebugger::CallAction("Go");
    ZorvikDebugger::CallAction("Say");
    ZorvikDebugger::CallAction("Nothing");
    // "Say" has no function to run but still logs; the unknown "Nothing" does neither.
    EXPECT_EQ(order, (std::vector<std::string>{"ran", "logged", "logged"}));
    EXPECT_EQ(ZorvikDebugger::log(), "Said\n\nWent\n\nDebugger Initialized Sucess...");
}

TEST_F(ZorvikDebuggerTest, AnActionThatRegistersActionsWhileItRunsIsSafe)
{
    // Fifty additions can make a growing container move its elements while one of them is running,
    // so the call must not depend on the stored action staying where it was.
    ZorvikDebugger::AddAction(
        [] {
            for (int i = 0; i < 50; ++i) ZorvikDebugger::AddAction({}, "more " + std::to_string(i), "Debug", "");
        },
        "Grow", "Debug", "Grown");
    ZorvikDebugger::CallAction("Grow");
    EXPECT_EQ(ZorvikDebugger::actions().size(), 51u);
    EXPECT_EQ(ZorvikDebugger::log(), "Grown\n\nDebugger Initialized Sucess...");
}

}  // namespace
}  // namespace Zorvikon::Testing
