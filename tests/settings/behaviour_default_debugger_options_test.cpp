// The debug menu's standard actions on a game: speed, win and lose, currencies, the
// overlays, and the scene flow.
#include <string>

#include "core/game_manager.h"
#include "settings/behaviour_default_debugger_options.h"
#include "settings/manager_zorvik_debugger.h"
#include "settings/zorvik_debugger.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Calls the debug menu's actions by label and checks their effect on the engine, the game manager
// and the log. The fixture marks the run as a development build, registers two scenes and loads
// "Level", and one frame later the menu and its standard actions are there. A scene build replaces
// the game manager, so the tests read it through a pointer that the build refreshes. Log checks
// compare only the start of the text, because the newest entry comes first and older ones stay
// below it.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

class DefaultDebuggerOptionsTest : public SettingsTest {
protected:
    DefaultDebuggerOptionsTest()
    {
        // Set before the first scene loads, since the menu is made only in development builds.
        engine().application().SetIsDevelopmentBuild(true);
        engine().scenes().Register("Menu", [this](Engine& game) { Build(game); });
        engine().scenes().Register("Level", [this](Engine& game) { Build(game); });
        engine().scenes().LoadScene("Level");
        Frames(1);
    }

    // Shared by both scenes. A load makes a new GameManager and repoints the field, so a reference
    // kept from before a load must not be used after it; the count tells a real reload from a
    // scene that merely stayed.
    void Build(Engine& game)
    {
        ++builds;
        manager = &game.CreateObject("Game Manager").AddComponent<GameManager>();
    }

    // Dereferences without a check, so it may only be called while the menu exists, which the
    // constructor's frame ensures.
    Behaviour_DefaultDebuggerOptions& Options()
    {
        return *Manager_ZorvikDebugger::instance.Get(engine())->GetComponent<Behaviour_DefaultDebuggerOptions>();
    }

    GameManager* manager = nullptr;
    int builds = 0;
};

TEST_F(DefaultDebuggerOptionsTest, SpeedActionsMultiplyTheTimeScaleAndResetSetsItToOne)
{
    ZorvikDebugger::CallAction("Speed x1.25");
    ZorvikDebugger::CallAction("Speed x1.25");
    // The factors compound on the current scale: 1.25 * 1.25 = 1.5625, and then 1.5625 * 0.75 =
    // 1.171875.
    EXPECT_FLOAT_EQ(engine().time().TimeScale(), 1.5625f);
    ZorvikDebugger::CallAction("Speed x0.75");
    EXPECT_FLOAT_EQ(engine().time().TimeScale(), 1.171875f);
    // The leading space belongs to the label; the lookup needs it.
    ZorvikDebugger::CallAction(" Speed Reset");
    EXPECT_EQ(engine().time().TimeScale(), 1.0f);
    EXPECT_TRUE(StartsWith(ZorvikDebugger::log(), "Speed Reset\n\nSpeed Down\n\nSpeed UP")) << ZorvikDebugger::log();
}

TEST_F(DefaultDebuggerOptionsTest, WinAndLoseGoThroughTheGameManager)
{
    manager->PlayGame();
    ZorvikDebugger::CallAction("Lose Game");
    EXPECT_EQ(manager->gameState, GameState::Lose);
    ZorvikDebugger::CallAction("Win Game");  // a lost game stays lost
    EXPECT_EQ(manager->gameState, GameState::Lose);
    // The win line is logged even though the state did not change: the action writes its text
    // whatever the game manager decides.
    EXPECT_TRUE(StartsWith(ZorvikDebugger::log(), "You win :)\n\nYou Lose :(")) << ZorvikDebugger::log();
}

TEST_F(DefaultDebuggerOptionsTest, MaxCurrenciesFillTheCountersWithoutTellingOrSaving)
{
    int told = 0;
    manager->OnUpdateCoins.Subscribe([&] { ++told; });
    manager->OnUpdateGems.Subscribe([&] { ++told; });
    ZorvikDebugger::CallAction("Max Coins");
    ZorvikDebugger::CallAction("Max Gems");
    // A frame passes so that a notice or a save put off to the next update would show up too.
    Frames(1);
    // Exact comparison works because 9999999 is below 2^24 (16777216), where a float still holds
    // whole numbers exactly.
    EXPECT_EQ(manager->coins, 9999999.0f);
    EXPECT_EQ(manager->gems, 9999999.0f);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(engine().settings().HasKey(GameManager::COINS_KEY));
    EXPECT_FALSE(engine().settings().HasKey(GameManager::GEMS_KEY));
}

TEST_F(DefaultDebuggerOptionsTest, TheOverlayActionsSwitchTheMonitorAndTheConsole)
{
    Object* monitor = Options()._performanceMonitor.Get();
    Object* console = Options()._inGameConsole.Get();
    ASSERT_NE(monitor, nullptr);
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(monitor->ActiveSelf());
    ZorvikDebugger::CallAction("Performance Monitor");
    ZorvikDebugger::CallAction("Game Console");
    EXPECT_TRUE(monitor->ActiveSelf());
    EXPECT_TRUE(console->ActiveSelf());
    // The same action called again hides the overlay: it flips the current state and does not just
    // show it.
    ZorvikDebugger::CallAction("Performance Monitor");
    EXPECT_FALSE(monitor->ActiveSelf());

    // The destruction is complete after the next frame; the action must then cope with a reference
    // to an object that is gone.
    engine().Destroy(*console);
    Frames(1);
    ZorvikDebugger::CallAction("Game Console");  // gone: only the log line
    EXPECT_TRUE(StartsWith(ZorvikDebugger::log(), "Switch in game console...")) << ZorvikDebugger::log();
}

TEST_F(DefaultDebuggerOptionsTest, RestartAndSceneTextsFollowTheActiveScene)
{
    ZorvikDebugger::CallAction("Restart Scene");
    Frames(1);
    EXPECT_TRUE(StartsWith(ZorvikDebugger::log(), "Restarting scene `Level`")) << ZorvikDebugger::log();
    EXPECT_EQ(engine().scenes().ActiveScene().Name(), "Level");
    // One build from the constructor's load and one from the restart.
    EXPECT_EQ(builds, 2);
    engine().scenes().LoadScene("Menu");
    Frames(1);
    ZorvikDebugger::CallAction("Log Scene Name");
    EXPECT_TRUE(StartsWith(ZorvikDebugger::log(), "Menu")) << ZorvikDebugger::log();
    // Three debug, eight progression and two resource actions. The number holds after two more
    // scene loads, so loading a scene does not register them again.
    EXPECT_EQ(ZorvikDebugger::actions().size(), 13u);
}

// Past the last scene the action goes to index 1, not 0, so "Menu" is skipped: from 1 it loads 1
// again, and from 0 it moves on to 1.
TEST_F(DefaultDebuggerOptionsTest, NextSceneWithoutASceneManagerComesBackToIndexOneAfterTheLast)
{
    ASSERT_EQ(engine().scenes().ActiveScene().BuildIndex(), 1);  // "Level", the last of the build
    ZorvikDebugger::CallAction("Next Scene");
    Frames(2);  // loaded across frames
    EXPECT_EQ(engine().scenes().ActiveScene().BuildIndex(), 1);
    EXPECT_EQ(builds, 2);  // loaded again
    engine().scenes().LoadScene("Menu");
    Frames(1);
    ZorvikDebugger::CallAction("Next Scene");
    Frames(2);
    EXPECT_EQ(engine().scenes().ActiveScene().Name(), "Level");
    EXPECT_EQ(ZorvikDebugger::log().find("Next"), std::string::npos);  // it logs nothing
}

}  // namespace
}  // namespace Zorvikon::Testing
