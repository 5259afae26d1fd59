// The scene flow: walks through sequences with tutorials, menu modes, going back, saved
// positions (shortened content included), the save switch, refused loads and the load screen.
#include <gtest/gtest.h>

#include "core/save_switch.h"
#include "engine/engine.h"
#include "engine/string_array.h"
#include "tests/scenes/scene_flow_fixture.h"

namespace Zorvikon::Testing {
namespace {

using MenuMode = Manager_Scene::MenuMode;

// Sequence index, scene index and the level number shown.
struct Position {
    int sequence;
    int scene;
    // Starts at 1 and goes up with each completed scene. It does not come round with the
    // sequences, so it can be far above the number of scenes.
    int fake;
    friend bool operator==(const Position&, const Position&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Position.
void PrintTo(const Position& position, std::ostream* out)
{
    *out << "(" << position.sequence << ", " << position.scene << ", level " << position.fake << ")";
}

class ManagerSceneTest : public SceneFlowTest {
protected:
    // "Nowhere" and "Missing" are left out on purpose: the tests of refused loads need names that
    // are not registered.
    ManagerSceneTest() { RegisterScenes({"A1", "A2", "A3", "B1", "B2", "B3", "T1", "Menu"}); }

    static Position At(const Manager_Scene& manager)
    {
        return {manager.currentSequenceIndex(), manager.currentSceneIndex(), manager.fakeSceneProgress()};
    }
    // A value of -1 means that the entry is missing. The prefix is the manager's save key, such as
    // "Run.".
    Position Saved(const std::string& prefix = "")
    {
        const SettingsStore& settings = engine().settings();
        return {settings.GetInt(prefix + "Last Sequence Index", -1), settings.GetInt(prefix + "Last Sequence Scene Index", -1),
                settings.GetInt(prefix + "Fake Progress", -1)};
    }
    // Places the saved position where a scene of an earlier run left it.
    void SavePosition(int sequence, int scene, int fake)
    {
        // Only useful before the manager's first frame, which is when the saved position is read.
        // The names have no prefix, so they fit a manager whose save key is unset.
        engine().settings().SetInt("Last Sequence Index", sequence);
        engine().settings().SetInt("Last Sequence Scene Index", scene);
        engine().settings().SetInt("Fake Progress", fake);
    }
    std::size_t LoadScreens()
    {
        std::size_t count = 0;
        // Adds one for each root object with the name that the load screen templates use. Only the
        // active scene is searched, so screens vanish from the count when their scene is replaced.
        for (Object* root : engine().scenes().ActiveScene().RootObjects()) count += root->Name() == "Load Screen";
        return count;
    }
};

TEST_F(ManagerSceneTest, TheFirstRunLoadsTheFirstSceneAndTheManagerSurvivesIt)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2"}), Sequence("B", {"B1"})});
    manager.loadOnStart = true;
    Frames(1);
    // The position is settled on the first frame; the load it starts finishes later, in Settle().
    EXPECT_EQ(At(manager), (Position{0, 0, 1}));
    ASSERT_NE(manager.currentSequecen(), nullptr);
    EXPECT_EQ(manager.currentSequecen()->_sequenceName, "A");
    Settle();
    EXPECT_EQ(loaded, std::vector<std::string>{"A1"});
    ASSERT_NE(Manager_Scene::instance.Get(engine()), nullptr);
    EXPECT_TRUE(manager.object().SurvivesSceneLoads());
    EXPECT_TRUE(manager.asyncLoad() && manager.asyncLoad()->IsDone());
}

TEST_F(ManagerSceneTest, ALaterManagerRemovesItsOwnObject)
{
    Manager_Scene& first = MakeManager({Sequence("A", {"A1"})});
    // A handle, because the object is expected to be destroyed and must still be possible to ask
    // about.
    Handle<Object> later;
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Later Manager");
        object.AddComponent<Manager_Scene>();
        later = object;
    }
    Frames(1);
    EXPECT_FALSE(later.IsAlive());
    // Being removed, the later manager must not take over or clear the shared instance.
    EXPECT_EQ(Manager_Scene::instance.Get(engine()), &first);
    EXPECT_EQ(first.fakeSceneProgress(), 1);
}

TEST_F(ManagerSceneTest, CompletingScenesWalksTheSequencesAndSavesEachStep)
{
    struct Case {
        const char* what;
        std::vector<SceneSequence> sequences;
        int completions;
        Position expected;
        std::size_t errors;
    };
    // Levels start at 1, so six completions end at 7. With T, A1 and A2, the third completion
    // wraps to T, skips it and lands on (1, 0). With only tutorials, the second completion finds
    // nothing left to play: it logs an error, stays at (1, 0) and still raises the level to 3.
    const Case cases[] = {
        {"two plain sequences come round", {Sequence("A", {"A1", "A2", "A3"}), Sequence("B", {"B1", "B2", "B3"})}, 6,
         {0, 0, 7}, 0},
        {"into the next sequence", {Sequence("A", {"A1", "A2"}), Sequence("B", {"B1"})}, 2, {1, 0, 3}, 0},
        {"a finished tutorial is skipped after the wrap", {Sequence("T", {"T1"}, true), Sequence("A", {"A1", "A2"})}, 3,
         {1, 0, 4}, 0},
        {"a tutorial at the end is skipped on the wrap", {Sequence("A", {"A1"}), Sequence("T", {"T1"}, true)}, 3,
         {0, 0, 4}, 0},
        {"only tutorials: one lap, then an error", {Sequence("T", {"T1"}, true), Sequence("U", {"A1"}, true)}, 2,
         {1, 0, 3}, 1},
    };
    for (const Case& test : cases) {
        // Wiped before the restart, so that no case begins from the position the last one saved.
        engine().settings().DeleteAll();
        RestartKeepingSettings();
        log.Clear();
        Manager_Scene& manager = MakeManager(test.sequences);
        Frames(1);
        for (int i = 0; i < test.completions; ++i) {
            manager.CompleteCurrentScene();
            // Checked after each step and not just at the end, since a run may stop after any
            // scene.
            EXPECT_EQ(Saved(), At(manager)) << test.what << ", step " << i;
        }
        EXPECT_EQ(At(manager), test.expected) << test.what;
        // The pointer leads into the manager's own list, so it has to be the very element at the
        // current index.
        EXPECT_EQ(manager.currentSequecen(), &manager._sceneSequences[static_cast<std::size_t>(test.expected.sequence)])
            << test.what;
        EXPECT_EQ(log.CountOf(LogLevel::Error), test.errors) << test.what;
        Frames(2);
        EXPECT_TRUE(loaded.empty()) << "completing loads nothing without a menu mode";
    }
}

TEST_F(ManagerSceneTest, ACompletedTutorialIsRememberedAcrossRunsUnlessItMayRepeat)
{
    for (bool canRepeat : {false, true}) {
        engine().settings().DeleteAll();
        RestartKeepingSettings();
        Manager_Scene& first = MakeManager({Sequence("Intro", {"T1"}, true), Sequence("A", {"A1"})});
        first.canRepeatTutorial = canRepeat;
        Frames(1);
        first.CompleteCurrentScene();
        // A tutorial that may repeat is not written to the settings. That is what lets the next
        // run play it again.
        EXPECT_EQ(engine().settings().GetString("Completed Tutorials"), canRepeat ? "" : "AwU=|Intro");
        // Finishing A wraps round to Intro, which this run has already completed. It is skipped
        // whether or not it may repeat.
        first.CompleteCurrentScene();
        EXPECT_EQ(first.currentSequenceIndex(), 1) << "skipped for the rest of the run";

        RestartKeepingSettings();
        Manager_Scene& again = MakeManager({Sequence("Intro", {"T1"}, true), Sequence("A", {"A1"})});
        again.canRepeatTutorial = canRepeat;
        Frames(1);
        // The new run resumes at the saved position, which is sequence A in both cases.
        EXPECT_EQ(again.currentSequenceIndex(), 1);
        again.CompleteCurrentScene();
        // Only now does the setting matter: a repeatable Intro is unknown to the new run and is
        // played, while the other is on the stored list and is passed over.
        EXPECT_EQ(again.currentSequenceIndex(), canRepeat ? 0 : 1) << "can repeat: " << canRepeat;
    }
}

TEST_F(ManagerSceneTest, AStoredTutorialListThatDoesNotReadIsEmptyAndLogged)
{
    // This is the text that a completed Intro leaves behind, without its last two letters.
    engine().settings().SetString("Completed Tutorials", "AwU=|Int");
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1"}), Sequence("Intro", {"T1"}, true)});
    Frames(1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Completed Tutorials"), 1u);
    manager.CompleteCurrentScene();
    // A list that cannot be read counts as empty, so Intro is not taken for completed.
    EXPECT_EQ(manager.currentSequenceIndex(), 1) << "the tutorial is played";
}

TEST_F(ManagerSceneTest, GoingToTheNextSceneFollowsTheMenuMode)
{
    struct Case {
        MenuMode mode;
        int startScene;  // in sequence A of two scenes; 1 is its end
        std::vector<std::string> loads;
    };
    // From the first scene of A only OnSceneEnd goes to the menu. From the last scene both menu
    // modes do, and None goes straight on to B1.
    for (const Case& test : {Case{MenuMode::None, 0, {"A2"}}, Case{MenuMode::None, 1, {"B1"}},
                             Case{MenuMode::OnSceneEnd, 0, {"Menu"}}, Case{MenuMode::OnSceneEnd, 1, {"Menu"}},
                             Case{MenuMode::OnSequenceEnd, 0, {"A2"}}, Case{MenuMode::OnSequenceEnd, 1, {"Menu"}}}) {
        engine().settings().DeleteAll();
        RestartKeepingSettings();
        SavePosition(0, test.startScene, 1);
        Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2"}), Sequence("B", {"B1"})});
        manager._menuMode = test.mode;
        Frames(1);
        manager.GoToNextScene();
        // Half a second covers the wait of a tenth of a second before the load as well as the load
        // itself.
        Frames(30);
        EXPECT_EQ(loaded, test.loads) << static_cast<int>(test.mode) << " from scene " << test.startScene;
        // The position has moved on and been saved even when the menu was what got loaded.
        EXPECT_EQ(Saved(), At(manager));
    }
}

TEST_F(ManagerSceneTest, TheNextSceneWaitsATenthOfASecondOfGameTime)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2"})});
    Frames(1);
    manager.GoToNextScene();
    // A sixteenth of a second is exact in binary. One tick stays below the 0.1 s wait, and two
    // make 0.125 s and pass it.
    engine().Tick(0.0625f);
    EXPECT_FALSE(manager.asyncLoad());
    engine().Tick(0.0625f);
    ASSERT_TRUE(manager.asyncLoad());
    Frames(2);
    EXPECT_EQ(ActiveScene(), "A2");
}

TEST_F(ManagerSceneTest, AfterTheMenuTheCurrentSceneIsTheOneAfterTheFinishedScene)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2"})});
    manager._menuMode = MenuMode::OnSceneEnd;
    Frames(1);
    // Moves the position to A2 straight away and loads the menu, so going to the current scene
    // afterwards gives A2 and not A1 again.
    manager.GoToNextScene();
    Settle();
    manager.GoToCurrentScene();
    Settle();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "A2"}));
}

TEST_F(ManagerSceneTest, UndoingStepsBackWithoutSavingAndTheLevelNeverDropsBelowOne)
{
    struct Case {
        Position start;
        Position undone;
        Position completedAgain;
    };
    // The tutorial "Intro" was completed in an earlier run.
    for (const Case& test : {Case{{0, 0, 1}, {0, 2, 1}, {2, 0, 2}}, Case{{0, 2, 3}, {0, 1, 2}, {0, 2, 3}},
                             Case{{1, 0, 5}, {0, 2, 4}, {2, 0, 5}}, Case{{2, 0, 9}, {1, 0, 8}, {2, 0, 9}}}) {
        engine().settings().DeleteAll();
        RestartKeepingSettings();
        SavePosition(test.start.sequence, test.start.scene, test.start.fake);
        ASSERT_TRUE(StringArray::Set(engine().settings(), "Completed Tutorials", {"Intro"}));
        Manager_Scene& manager =
            MakeManager({Sequence("A", {"A1", "A2", "A3"}), Sequence("Intro", {"T1"}, true), Sequence("B", {"B1"})});
        Frames(1);
        manager.UndoCurrentScene();
        EXPECT_EQ(At(manager), test.undone);
        // Leaving the screen after an undo would therefore resume at the place before it, until a
        // scene is completed.
        EXPECT_EQ(Saved(), test.start) << "nothing saved";
        manager.CompleteCurrentScene();
        // From (0, 2) this must leave A, whose three scenes end there, pass the completed Intro
        // and reach (2, 0).
        EXPECT_EQ(At(manager), test.completedAgain) << "completing measures the sequence undone into";
    }
}

TEST_F(ManagerSceneTest, GoingBackLoadsTheSceneBefore)
{
    // Places the manager at B1, so one step back must cross into the end of sequence A and lower
    // the level from 4 to 3.
    SavePosition(1, 0, 4);
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2"}), Sequence("B", {"B1"})});
    Frames(1);
    manager.GoToPreviousScene();
    Settle();
    EXPECT_EQ(loaded, std::vector<std::string>{"A2"});
    EXPECT_EQ(manager.fakeSceneProgress(), 3);
}

TEST_F(ManagerSceneTest, ASavedPositionOutsideTheContentStartsAgainAndKeepsTheLevel)
{
    struct Case {
        Position saved;
    };
    // Sequence 9 is past the two there are, and scene 3 is past B's last index of 2. The other two
    // cases are negative, one for each index.
    for (const Case& test : {Case{{9, 0, 5}}, Case{{1, 3, 5}}, Case{{-1, 0, 5}}, Case{{0, -2, 5}}}) {
        engine().settings().DeleteAll();
        RestartKeepingSettings();
        SavePosition(test.saved.sequence, test.saved.scene, test.saved.fake);
        Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2"}), Sequence("B", {"B1", "B2", "B3"})});
        manager.loadOnStart = true;
        Frames(1);
        // Only the place goes back to the beginning. The level shown stays at 5, so the player
        // does not lose the count.
        EXPECT_EQ(At(manager), (Position{0, 0, 5}));
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "saved scene position"), 1u);
        Settle();
        EXPECT_EQ(loaded, std::vector<std::string>{"A1"});
        log.Clear();
    }
}

TEST_F(ManagerSceneTest, CompletingAfterASavedPositionMeasuresTheSavedSequence)
{
    struct Case {
        std::vector<SceneSequence> sequences;
        Position saved;
        Position expected;
    };
    // In the first case scene 1 is the middle of B, but would be the last scene by A's length of
    // two. In the second it is the end of B, but would have a successor by A's length of three.
    // Each result is right only if B is the sequence measured.
    for (const Case& test :
         {Case{{Sequence("A", {"A1", "A2"}), Sequence("B", {"B1", "B2", "B3"}), Sequence("C", {"A3"})}, {1, 1, 4}, {1, 2, 5}},
          Case{{Sequence("A", {"A1", "A2", "A3"}), Sequence("B", {"B1", "B2"})}, {1, 1, 4}, {0, 0, 5}}}) {
        engine().settings().DeleteAll();
        RestartKeepingSettings();
        SavePosition(test.saved.sequence, test.saved.scene, test.saved.fake);
        Manager_Scene& manager = MakeManager(test.sequences);
        Frames(1);
        manager.GoToNextScene();
        EXPECT_EQ(At(manager), test.expected);
        EXPECT_EQ(Saved(), test.expected);
    }
}

TEST_F(ManagerSceneTest, ResettingForgetsTheSavesButNotTheTutorialsOfThisRun)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2"}), Sequence("Intro", {"T1"}, true), Sequence("B", {"B1"})});
    // Set before the first frame so that reading and writing both use the prefixed names.
    manager._saveKEY = "Run.";
    Frames(1);
    // The steps are A2, Intro and B1, which ends at (2, 0) with level 4.
    for (int i = 0; i < 3; ++i) manager.CompleteCurrentScene();
    ASSERT_EQ(At(manager), (Position{2, 0, 4}));
    manager.ResetAllSaves();
    EXPECT_EQ(At(manager), (Position{0, 0, 1}));
    for (const char* key : {"Run.Completed Tutorials", "Run.Last Sequence Index", "Run.Last Sequence Scene Index",
                            "Run.Fake Progress"})
        EXPECT_FALSE(engine().settings().HasKey(key)) << key;
    // A has two scenes and B one. Had the reset kept B as the current sequence, this step would
    // already leave A.
    manager.CompleteCurrentScene();
    EXPECT_EQ(At(manager), (Position{0, 1, 2})) << "measured against the first sequence again";
    manager.CompleteCurrentScene();
    // The stored list is gone, so the skip rests on what the manager remembers in memory.
    EXPECT_EQ(At(manager), (Position{2, 0, 3})) << "the tutorial completed in this run is still skipped";
    EXPECT_EQ(Saved("Run."), At(manager));
}

TEST_F(ManagerSceneTest, WithTheSwitchOffNothingSavedIsReadButScenesStillLoad)
{
    SaveSwitch::SetEnabled(engine().settings(), false);
    // With the switch on, this would start the run at A1 with level 6. Together with the stored
    // tutorial it shows that neither entry is read.
    SavePosition(1, 0, 6);
    ASSERT_TRUE(StringArray::Set(engine().settings(), "Completed Tutorials", {"Intro"}));
    Manager_Scene& manager = MakeManager({Sequence("Intro", {"T1"}, true), Sequence("A", {"A1", "A2"})});
    manager.loadOnStart = true;
    Frames(1);
    EXPECT_EQ(At(manager), (Position{0, 0, 1}));
    Settle();
    manager.GoToNextScene();
    Settle();
    // T1 is loaded first although Intro is stored as completed, because the run starts as if
    // nothing had been saved.
    EXPECT_EQ(loaded, (std::vector<std::string>{"T1", "A1"}));
    // The old level of 6 has been overwritten by 2, so playing with the switch off does replace an
    // earlier save.
    EXPECT_EQ(Saved(), (Position{1, 0, 2})) << "progress is written whatever the switch says";
    EXPECT_FALSE(Manager_Scene::isSaveGameEnabled(engine().settings()));
}

TEST_F(ManagerSceneTest, ARefusedLoadLeavesNoLoadScreenAndKeepsTheLastLoad)
{
    struct Case {
        const char* menu;
        std::vector<std::string> scenes;
        bool viaMenu;
    };
    for (const Case& test : {Case{"", {"A1"}, true}, Case{"Nowhere", {"A1"}, true}, Case{"Menu", {"Missing"}, false}}) {
        engine().settings().DeleteAll();
        RestartKeepingSettings();
        Manager_Scene& manager = MakeManager({Sequence("A", test.scenes)});
        manager._currentMenuSceneName = test.menu;
        manager._loadScreenTemplate = ObjectTemplate("Load Screen", [](Object&) {});
        Frames(1);
        // A load that succeeds comes first, so that there is an earlier operation and an active
        // scene for the refusal to leave alone.
        manager.StartRoutine(manager.LoadSceneAsync("B1"));
        Settle();
        const std::shared_ptr<AsyncOperation> last = manager.asyncLoad();
        log.Clear();
        if (test.viaMenu)
            manager.GoToMenu();
        else
            manager.GoToCurrentScene();
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
        // No frame has run since the refused call, so no screen is left over even for a moment.
        EXPECT_EQ(LoadScreens(), 0u);
        // Compares the pointers: the manager must hold the same operation as before, not an empty
        // one.
        EXPECT_EQ(manager.asyncLoad(), last);
        EXPECT_EQ(manager.RoutineCount(), 0u) << "the routine ended";
        Settle();
        EXPECT_EQ(ActiveScene(), "B1");
    }
}

TEST_F(ManagerSceneTest, EveryLoadShowsItsOwnLoadScreenUntilItsSceneIsReplaced)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1"})});
    int built = 0;
    manager._loadScreenTemplate = ObjectTemplate("Load Screen", [&built](Object&) { ++built; });
    Frames(1);
    // Both loads begin before a frame runs, so their screens stand in the scene together and
    // neither call cancels the other.
    manager.GoToCurrentScene();
    manager.GoToMenu();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(LoadScreens(), 2u);
    EXPECT_EQ(manager.asyncLoad()->Progress(), 0.0f);
    Frames(1);
    EXPECT_EQ(LoadScreens(), 2u);
    // Progress stops at 0.9 while the new scene waits to be switched in and reaches 1 only in the
    // next frame.
    EXPECT_EQ(manager.asyncLoad()->Progress(), 0.9f);
    Frames(1);
    EXPECT_EQ(manager.asyncLoad()->Progress(), 1.0f);
    EXPECT_EQ(ActiveScene(), "Menu") << "the most recent load is the one kept";
    // The screens belong to the scene that was replaced and go away with it; nothing has to remove
    // them.
    EXPECT_EQ(LoadScreens(), 0u);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A1", "Menu"}));
}

TEST_F(ManagerSceneTest, WithoutSequencesOperationsAreLoggedSkips)
{
    Manager_Scene& manager = MakeManager({});
    manager.loadOnStart = true;
    Frames(1);
    // Clears what the start itself logged, so the three errors below match the three calls, one
    // each.
    log.Clear();
    manager.GoToNextScene();
    manager.UndoCurrentScene();
    manager.GoToCurrentScene();
    Settle();
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(log.CountOf(LogLevel::Error), 3u);
    // The skipped calls leave the starting position and the level as they were.
    EXPECT_EQ(At(manager), (Position{0, 0, 1}));
}

}  // namespace
}  // namespace Zorvikon::Testing
