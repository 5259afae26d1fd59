/*
 * Runs through a list of level objects by index, with a separate counter of finished levels
 * deciding which tutorials are over. The first frame reads the saved numbers, if asked, before
 * InitializeLevel corrects the index and switches the objects. FinishLevel changes and saves only
 * the numbers, so LoadCurrentLevel has to follow before the new level is seen.
 */
#include "scenes/manager_level_progress.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {

void Manager_LevelProgress::OnCreated() { instance = this; }

void Manager_LevelProgress::OnFirstFrame()
{
    LoadGame();
    InitializeLevel();
}

void Manager_LevelProgress::LoadGame()
{
    if (loadGameSave) {
        const SettingsStore& settings = engine().settings();
        currentLevel = settings.GetInt(Key(LEVEL_INDEX_KEY), 0);
        levelCounter = settings.GetInt(Key(LEVEL_COUNTER_KEY), 0);
    }
    onGameLoaded.Invoke();
}

bool Manager_LevelProgress::IsPassedTutorial(int index) const
{
    // With levelCounter 2, tutorials at indexes 0 and 1 are passed and one at 2 is not. The index
    // must already be inside the list.
    return levels[static_cast<std::size_t>(index)].isTutorial && levelCounter > index;
}

void Manager_LevelProgress::InitializeLevel()
{
    const int count = static_cast<int>(levels.size());
    if (count > 0) {
        // A shortened list or a tampered entry must not leave the player without a level.
        if (currentLevel < 0 || currentLevel >= count) {
            Log::Warning("The level index " + std::to_string(currentLevel) + " is outside the " + std::to_string(count) +
                         " levels; the first level is played.");
            currentLevel = 0;
        }
        // Passed tutorials are skipped, round the end of the list too, for one lap at most.
        const int start = currentLevel;
        // With 4 levels, tutorials at 0 and 3, currentLevel 3 and levelCounter 4, index 3 is
        // skipped, the remainder wraps to 0, that is skipped too, and level 1 is played.
        for (int step = 0; step < count && IsPassedTutorial(currentLevel); ++step) currentLevel = (currentLevel + 1) % count;
        if (IsPassedTutorial(currentLevel)) {
            Log::Warning("Every level is a passed tutorial; the level at index " + std::to_string(start) + " is played.");
            currentLevel = start;
        }
    }
    for (int i = 0; i < count; ++i)
        if (Object* level = levels[static_cast<std::size_t>(i)].levelSceneObject.Get()) level->SetActive(i == currentLevel);
    onLevelLoaded.Invoke();
}

void Manager_LevelProgress::FinishLevel()
{
    ++currentLevel;
    if (currentLevel >= static_cast<int>(levels.size())) currentLevel = 0;
    ++levelCounter;
    // Listeners run before the save and already see the new numbers; whatever they change in them
    // is what gets written.
    onLevelFinished.Invoke();
    if (!saveAfterFinish) return;
    engine().settings().SetInt(Key(LEVEL_INDEX_KEY), currentLevel);
    engine().settings().SetInt(Key(LEVEL_COUNTER_KEY), levelCounter);
    onGameSaved.Invoke();
}

void Manager_LevelProgress::LoadCurrentLevel() { InitializeLevel(); }

const LevelObject* Manager_LevelProgress::GetCurrentLevelObject() const
{
    if (currentLevel < 0 || currentLevel >= static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(currentLevel)];
}

void Manager_LevelProgress::ResetSave(bool resetCurrentLevel, bool resetLevelCounter)
{
    if (resetCurrentLevel) engine().settings().SetInt(Key(LEVEL_INDEX_KEY), 0);
    if (resetLevelCounter) engine().settings().SetInt(Key(LEVEL_COUNTER_KEY), 0);
}

}  // namespace Zorvikon
