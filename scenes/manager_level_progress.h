// Levels kept inside one scene as objects: exactly one shown, finished levels counted,
// the list looped after the last, passed tutorial levels skipped, index and count saved.
// Everything is reported through lists wired by the scene's content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"

namespace Zorvikon {

class Object;

struct LevelObject {
    Handle<Object> levelSceneObject;  // active while it is the current level
    bool isTutorial = false;          // skipped once the level counter has passed its index
};

class Manager_LevelProgress : public Component {
public:
    // The most recently created one.
    static inline SingleInstance<Manager_LevelProgress> instance;

    static constexpr std::string_view LEVEL_INDEX_KEY = "_levelIndex";
    static constexpr std::string_view LEVEL_COUNTER_KEY = "_levelCounter";

    // Authored.
    std::string _saveKey;          // put in front of both keys
    int currentLevel = 0;          // index into levels
    int levelCounter = 0;          // levels finished in all; never wraps
    bool saveAfterFinish = false;
    bool loadGameSave = false;     // read both entries on the first frame
    std::vector<LevelObject> levels;

    WiredEvent<> onLevelLoaded;    // after the level objects were switched
    WiredEvent<> onLevelFinished;
    WiredEvent<> onGameSaved;
    WiredEvent<> onGameLoaded;     // after the first frame's load, also when nothing was read

    // The index moves on (looping) and the counter up; the objects switch on LoadCurrentLevel.
    void FinishLevel();
    void LoadCurrentLevel();
    int GetLevelCounter() const { return levelCounter; }
    // The number of levels finished, as GetLevelCounter: not the index in the list.
    int GetCurrentLevel() const { return levelCounter; }
    // None when the index is outside the list.
    const LevelObject* GetCurrentLevelObject() const;
    // Writes 0 to the entries asked for; what is in play stays until a later load.
    void ResetSave(bool resetCurrentLevel, bool resetLevelCounter);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    std::string Key(std::string_view suffix) const { return _saveKey + std::string(suffix); }
    bool IsPassedTutorial(int index) const;
    void LoadGame();
    void InitializeLevel();
};

}  // namespace Zorvikon
