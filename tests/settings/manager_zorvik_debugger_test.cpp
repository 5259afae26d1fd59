// The debug menu on screen: made only in development builds, hidden until the debug code
// opens it, paged by sections, its buttons pressing actions, and "DEBUGGER_ENABLE".
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "settings/manager_zorvik_debugger.h"
#include "settings/zorvik_debugger.h"
#include "settings/zorvik_secret_code.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Drives the on-screen debug menu as a user would: enter the debug code, page through the
// sections, press buttons and read the labels and log. Start() runs the engine with a chosen build
// kind and optional stored settings, and the menu, if made, is there after its first frame. Some
// tests instead create the menu directly and pass no frame, which keeps the standard actions out.
// The actions and the log live in ZorvikDebugger, apart from the menu, which listens for changes
// to them.
class DebugMenuTest : public SettingsTest {
protected:
    // A development run (or not) started on an empty scene; the menu, when made, exists
    // at the end of the first frame.
    void Start(bool development, std::unique_ptr<SettingsStore> settings = nullptr)
    {
        // Comes first, so that the build flag and the scene below are set on the run that uses the
        // given store.
        if (settings) RestartWith(std::move(settings));
        engine().application().SetIsDevelopmentBuild(development);
        StartWith([](Engine&) {});
        Frames(1);
    }

    // Null when no menu was made or it has been destroyed, so tests that depend on it check this
    // first.
    Manager_ZorvikDebugger* Menu() { return Manager_ZorvikDebugger::instance.Get(engine()); }

    // Changing the section destroys the old buttons, but they remain children until the frame
    // ends. Skipping those pending destruction keeps the labels of the previous section out of the
    // list.
    std::vector<std::string> Buttons()
    {
        std::vector<std::string> labels;
        for (Object* button : Menu()->_buttonsRoot->Children())
            if (!button->IsPendingDestroy()) labels.push_back(button->GetComponentInChildren<Text>(true)->text);
        return labels;
    }

    const std::string& Section() { return Menu()->_sectionText->text; }

    // Reaches only the section on show. A label that is not there presses nothing and reports
    // nothing, so a test has to check the effect of the action.
    void Press(const std::string& label)
    {
        for (Object* button : Menu()->_buttonsRoot->Children())
            if (!button->IsPendingDestroy() && button->GetComponentInChildren<Text>(true)->text == label)
                button->GetComponent<Button>()->onClick.Invoke();
    }
};

TEST_F(DebugMenuTest, AReleaseBuildNeverMakesTheMenuAndTheDebugCodeOpensNothing)
{
    Start(false);
    EXPECT_EQ(Menu(), nullptr);
    ZorvikSecretCode::TryCode(kTestDebugCode);
    Frames(1);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(engine().FindObject("ZorvikDebugger"), nullptr);
}

TEST_F(DebugMenuTest, ADevelopmentBuildMakesTheMenuHiddenAndTheDebugCodeOpensIt)
{
    Start(true);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->object().Name(), "ZorvikDebugger");
    EXPECT_FALSE(Menu()->PanelShown());
    Manager_ZorvikDebugger* first = Menu();
    // The code makes another menu, which gives way to the existing one; the existing one then
    // shows its panel. The count below includes inactive objects, so a hidden duplicate would be
    // noticed.
    ZorvikSecretCode::TryCode(kTestDebugCode);
    Frames(1);
    EXPECT_EQ(Menu(), first);  // the second menu gave way to the first
    EXPECT_TRUE(Menu()->PanelShown());
    EXPECT_EQ(engine().FindComponentsOfType<Manager_ZorvikDebugger>(true).size(), 1u);
}

TEST_F(DebugMenuTest, TheMenuSurvivesSceneLoads)
{
    Start(true);
    Manager_ZorvikDebugger* first = Menu();
    engine().scenes().LoadScene("Game");
    Frames(1);
    EXPECT_EQ(Menu(), first);
}

TEST_F(DebugMenuTest, TheStoredSwitchHidesTheMenuAtTheEndOfItsFirstFrame)
{
    struct Case {
        std::optional<int> stored;
        bool shown;
    };
    // Only a missing key or exactly 1 lets the menu show; 2 hides it just as 0 does. In the
    // failure text, -1 stands for the missing key.
    for (const Case& test : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        auto store = SettingsStore::InMemory();
        if (test.stored) store->SetInt(Manager_ZorvikDebugger::SAVE_KEY, *test.stored);
        Start(true, std::move(store));
        ASSERT_NE(Menu(), nullptr);
        ZorvikDebugger::InstantiateDebugger();  // as the debug code does
        // With the switch off, the whole object is inactive, not just its panel, and asking for
        // the menu again does not bring it back.
        EXPECT_EQ(Menu()->object().ActiveSelf(), test.shown) << test.stored.value_or(-1);
        EXPECT_EQ(Menu()->PanelShown(), test.shown) << test.stored.value_or(-1);
    }
}

TEST_F(DebugMenuTest, TheMenuOpensOnTheFirstSectionWithItsButtonsInOrder)
{
    Start(true);
    EXPECT_EQ(Section(), "Debug");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Performance Monitor", "Game Console", "Mediation Tool"}));
    Menu()->GoToNextSection();
    EXPECT_EQ(Section(), "Progression");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Restart Scene", "Next Scene", "Log Scene Name", "Win Game",
                                                   "Lose Game", "Speed x1.25", "Speed x0.75", " Speed Reset"}));
}

TEST_F(DebugMenuTest, PagingWrapsBothWays)
{
    Start(true);
    std::vector<std::string> forward;
    for (int i = 0; i < 4; ++i) {
        Menu()->GoToNextSection();
        forward.push_back(Section());
    }
    // There are three sections, so the third step wraps from "Resources" to "Debug" and the fourth
    // reaches "Progression". Two steps back then pass "Debug" and wrap to "Resources".
    EXPECT_EQ(forward, (std::vector<std::string>{"Progression", "Resources", "Debug", "Progression"}));
    Menu()->GoToPreviousSection();
    Menu()->GoToPreviousSection();
    EXPECT_EQ(Section(), "Resources");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Max Coins", "Max Gems"}));
}

TEST_F(DebugMenuTest, WithOneSectionPagingStaysOnIt)
{
    engine().application().SetIsDevelopmentBuild(true);
    ZorvikDebugger::AddAction({}, "Only", "Alone", "");
    // No frame may pass before the checks, or the standard sections would join "Alone" and paging
    // would have somewhere to go.
    ZorvikDebugger::InstantiateDebugger();  // without the standard actions, which come on its first frame
    Menu()->GoToNextSection();
    EXPECT_EQ(Section(), "Alone");
    Menu()->GoToPreviousSection();
    EXPECT_EQ(Section(), "Alone");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Only"}));
}

TEST_F(DebugMenuTest, WithNoSectionsPagingShowsNothingAndStaysAtTheFirstPage)
{
    ZorvikDebugger::InstantiateDebugger();
    ASSERT_NE(Menu(), nullptr);
    // With zero sections there is no last page to wrap to, so the index has to stay at 0 in both
    // directions and not become -1 or 1.
    Menu()->GoToPreviousSection();
    EXPECT_EQ(Menu()->showingSectionIndex(), 0);
    Menu()->GoToNextSection();
    EXPECT_EQ(Menu()->showingSectionIndex(), 0);
    EXPECT_EQ(Section(), "");
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(DebugMenuTest, AButtonPressRunsItsActionAndTheLogShowsItAtOnce)
{
    Start(true);
    Menu()->GoToNextSection();
    Press("Win Game");
    Press("Log Scene Name");
    // No frame passes between the presses and this check, so the text is refreshed as lines are
    // logged. Newest comes first: the scene's name, the win line, then the line from start-up.
    EXPECT_EQ(Menu()->_logText->text, "Game\n\nYou win :)\n\nDebugger Initialized Sucess...");
}

TEST_F(DebugMenuTest, ADestroyedMenuHearsNoMoreRegistrations)
{
    Start(true);
    Object& menu = Menu()->object();
    engine().Destroy(menu);
    Frames(1);
    EXPECT_EQ(Menu(), nullptr);
    ZorvikDebugger::AddAction({}, "After", "Debug", "");
    ZorvikDebugger::Log("after");
    // Both events outlive the menu, so it must unsubscribe when destroyed; a handler left behind
    // would be called on a freed component by the two calls above.
    EXPECT_EQ(ZorvikDebugger::OnAddAction().Count(), 0u);
    EXPECT_EQ(ZorvikDebugger::OnAddLog().Count(), 0u);
}

}  // namespace
}  // namespace Zorvikon::Testing
