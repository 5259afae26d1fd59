// Levels inside one scene: one shown at a time, the loop over the list, passed tutorials
// skipped across laps, saved entries, and indexes outside the list.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scenes/manager_level_progress.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Builds a manager from a string of letters and records its events as words in the order they
// fire, so that tests can compare both as plain text.
class LevelProgressTest : public EngineTest {
protected:
    // Levels named by letters; a lower-case letter is a tutorial level.
    Manager_LevelProgress& Make(const std::string& names)
    {
        Engine::BuildScope build(engine());
        auto& manager = engine().CreateObject("Levels").AddComponent<Manager_LevelProgress>();
        for (char name : names) {
            Object& level = engine().CreateObject(std::string(1, name));
            // The cast is needed because std::islower is undefined for negative values, which a
            // plain char may hold.
            manager.levels.push_back({level, std::islower(static_cast<unsigned char>(name)) != 0});
        }
        manager.onLevelLoaded.AddListener([this] { heard += "loaded "; });
        manager.onLevelFinished.AddListener([this] { heard += "finished "; });
        manager.onGameSaved.AddListener([this] { heard += "saved "; });
        manager.onGameLoaded.AddListener([this] { heard += "game loaded "; });
        return manager;
    }
    // The names of the active level objects.
    static std::string Active(const Manager_LevelProgress& manager)
    {
        // Names are strung together, so two levels active at once would read as "AB" and fail a
        // test that expects one.
        std::string active;
        for (const LevelObject& level : manager.levels)
            if (level.levelSceneObject->ActiveSelf()) active += level.levelSceneObject->Name();
        return active;
    }
    // Grows by one word and a space for each event. Tests that care only about later events clear
    // it after the first frame.
    std::string heard;
};

TEST_F(LevelProgressTest, TheListLoopsWhileTheCounterKeepsGrowing)
{
    Manager_LevelProgress& manager = Make("ABC");
    Frames(1);
    EXPECT_EQ(Active(manager), "A");
    EXPECT_EQ(heard, "game loaded loaded ");
    // Three finishes take the index through 1 and 2 and back to 0, while the counter reaches 3.
    for (int i = 0; i < 3; ++i) manager.FinishLevel();
    EXPECT_EQ(Active(manager), "A") << "finishing does not switch the objects";
    manager.FinishLevel();
    manager.LoadCurrentLevel();
    EXPECT_EQ(manager.currentLevel, 1);
    EXPECT_EQ(Active(manager), "B");
    EXPECT_EQ(manager.GetLevelCounter(), 4);
    // This is the ever-growing counter, 4 after four finishes, and not the index into the list,
    // which is 1 by now.
    EXPECT_EQ(manager.GetCurrentLevel(), 4);
    EXPECT_EQ(manager.GetCurrentLevelObject()->levelSceneObject->Name(), "B");
}

TEST_F(LevelProgressTest, PassedTutorialsAreSkippedAcrossLaps)
{
    struct Case {
        const char* levels;
        int index;
        int counter;
        const char* active;
        int expectedIndex;
        std::size_t warnings;
    };
    // A tutorial plays while the counter is 0 and is passed over once it has reached the length of
    // the list. "Ats" at index 1 passes t and s and wraps round to A. "ts" has nothing else to
    // offer, so it stays at index 1 and warns.
    for (const Case& test : {Case{"tAB", 0, 0, "t", 0, 0}, Case{"tAB", 0, 3, "A", 1, 0}, Case{"AtB", 1, 4, "B", 2, 0},
                             Case{"At", 1, 2, "A", 0, 0}, Case{"Ats", 1, 5, "A", 0, 0}, Case{"ts", 1, 9, "s", 1, 1}}) {
        Restart();
        log.Clear();
        Manager_LevelProgress& manager = Make(test.levels);
        // Index and counter are placed before the first frame, because that is when the level to
        // show is chosen.
        manager.currentLevel = test.index;
        manager.levelCounter = test.counter;
        Frames(1);
        EXPECT_EQ(Active(manager), test.active) << test.levels << " at " << test.index;
        EXPECT_EQ(manager.currentLevel, test.expectedIndex) << test.levels;
        EXPECT_EQ(log.CountOf(LogLevel::Warning), test.warnings) << test.levels;
    }
}

TEST_F(LevelProgressTest, AnIndexOutsideTheListBecomesTheFirstLevel)
{
    // The list has indexes 0 to 2, so 3 is the first one past the end, and -1 covers the other
    // side.
    for (int saved : {7, 3, -1}) {
        Restart();
        log.Clear();
        engine().settings().SetInt("_levelIndex", saved);
        Manager_LevelProgress& manager = Make("ABC");
        manager.loadGameSave = true;
        Frames(1);
        EXPECT_EQ(Active(manager), "A") << saved;
        EXPECT_EQ(manager.currentLevel, 0);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "outside"), 1u);
    }
}

TEST_F(LevelProgressTest, FinishedLevelsAreSavedOnlyWhenAsked)
{
    for (bool save : {false, true}) {
        Restart();
        heard.clear();
        Manager_LevelProgress& manager = Make("AB");
        // Goes in front of the stored names: the index is kept under "World_levelIndex" and the
        // counter under "World_levelCounter".
        manager._saveKey = "World";
        manager.saveAfterFinish = save;
        Frames(1);
        heard.clear();
        manager.FinishLevel();
        EXPECT_EQ(heard, save ? "finished saved " : "finished ");
        // The fallback of -1 tells an entry that was never written from one that holds 0.
        EXPECT_EQ(engine().settings().GetInt("World_levelIndex", -1), save ? 1 : -1);
        EXPECT_EQ(engine().settings().GetInt("World_levelCounter", -1), save ? 1 : -1);
    }
}

TEST_F(LevelProgressTest, SavedEntriesAreReadOnlyWhenAsked)
{
    for (bool load : {false, true}) {
        Restart();
        heard.clear();
        engine().settings().SetInt("_levelIndex", 2);
        engine().settings().SetInt("_levelCounter", 11);
        Manager_LevelProgress& manager = Make("ABC");
        manager.currentLevel = 1;
        manager.loadGameSave = load;
        Frames(1);
        EXPECT_EQ(Active(manager), load ? "C" : "B");
        EXPECT_EQ(manager.levelCounter, load ? 11 : 0);
        // The event for a loaded game fires even when no saved entry was read, so a listener
        // cannot take it as proof of a save.
        EXPECT_EQ(heard, "game loaded loaded ");
    }
}

TEST_F(LevelProgressTest, ResettingWritesZeroesAndLeavesThePlayAlone)
{
    Manager_LevelProgress& manager = Make("ABC");
    manager.saveAfterFinish = true;
    Frames(1);
    manager.FinishLevel();
    manager.FinishLevel();
    // The first flag resets the stored index and the second the stored counter, each without
    // touching the other. The manager still plays index 2 with counter 2.
    manager.ResetSave(true, false);
    EXPECT_EQ(engine().settings().GetInt("_levelIndex", -1), 0);
    EXPECT_EQ(engine().settings().GetInt("_levelCounter", -1), 2);
    EXPECT_EQ(manager.currentLevel, 2);
    manager.ResetSave(false, true);
    EXPECT_EQ(engine().settings().GetInt("_levelCounter", -1), 0);
    EXPECT_EQ(manager.levelCounter, 2);
}

TEST_F(LevelProgressTest, AnEmptyListStillReportsAndCounts)
{
    Manager_LevelProgress& manager = Make("");
    Frames(1);
    EXPECT_EQ(heard, "game loaded loaded ");
    manager.FinishLevel();
    // With no levels there is nothing to step through, so the index stays 0 while the counter
    // still goes up.
    EXPECT_EQ(manager.currentLevel, 0);
    EXPECT_EQ(manager.levelCounter, 1);
    EXPECT_EQ(manager.GetCurrentLevelObject(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
