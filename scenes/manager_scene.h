// The scene flow: which scene the game plays. Sequences of scenes (tutorials among them,
// played once), the position in them and the level number shown to the player (it counts
// every completed scene and never wraps), the menu scene, and loads across frames behind a
// load screen. One manager lives for the whole run, surviving every scene load.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_switch.h"
#include "engine/async_operation.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "engine/object_template.h"
#include "scenes/scene_sequence.h"

namespace Zorvikon {

class SettingsStore;

class Manager_Scene : public Component {
public:
    enum class MenuMode : std::int32_t {
        None = 0,           // never go to the menu by itself
        OnSceneEnd = 1,     // after every completed scene
        OnSequenceEnd = 2,  // when a sequence has been completed
    };

    // The live manager; the first one wins and a later one removes its own object.
    static inline SingleInstance<Manager_Scene> instance;

    static constexpr std::string_view SAVE_ENABLE_KEY = SaveSwitch::KEY;
    // Suffixes of the saved entries, after `_saveKEY`.
    static constexpr std::string_view TUTORIAL_KEY = "Completed Tutorials";
    static constexpr std::string_view SEQUENCE_INDEX_KEY = "Last Sequence Index";
    static constexpr std::string_view SEQUENCE_SCENE_INDEX_KEY = "Last Sequence Scene Index";
    static constexpr std::string_view FAKE_PROGRESS_KEY = "Fake Progress";

    // Authored.
    std::string _saveKEY;              // put in front of every saved key but the switch
    bool loadOnStart = false;          // load the current scene on the first frame
    bool canRepeatTutorial = false;    // completed tutorials are neither read nor saved
    bool canSaveLoadProgress = true;   // the position and level are read and saved
    ObjectTemplate _loadScreenTemplate;  // shown over the scene being replaced, when set
    MenuMode _menuMode = MenuMode::None;
    std::string _currentMenuSceneName;
    std::vector<SceneSequence> _sceneSequences;

    // The global save switch; it needs no manager. Off, the saved position and tutorials
    // are not read; scenes still load and progress is still written.
    static bool isSaveGameEnabled(const SettingsStore& settings) { return SaveSwitch::IsEnabled(settings); }
    static void SetSaveGameEnabled(SettingsStore& settings, bool enabled) { SaveSwitch::SetEnabled(settings, enabled); }

    int currentSequenceIndex() const { return _currentSequenceIndex; }
    int currentSceneIndex() const { return _currentSceneIndex; }
    int fakeSceneProgress() const { return _fakeSceneProgress; }
    // The most recently started load, kept after it finished; empty before the first.
    const std::shared_ptr<AsyncOperation>& asyncLoad() const { return _asyncLoad; }
    // The sequence at the current sequence index as last resolved; none without sequences.
    const SceneSequence* currentSequecen() const;

    // Loads the scene at the current position.
    void GoToCurrentScene();
    // Completes the current scene, then goes to the menu or, 0.1 s later, to the next scene,
    // as the menu mode says.
    void GoToNextScene();
    // Steps one scene back, then loads it 0.1 s later.
    void GoToPreviousScene();
    // One scene on (into the next sequence at the end of one, skipping completed tutorials),
    // the level number up by one, both saved. Loads nothing unless the menu mode asks.
    void CompleteCurrentScene();
    // One scene back (the last scene of the previous sequence at the start of one), the
    // level number down to no less than 1. Loads and saves nothing.
    void UndoCurrentScene();
    void GoToMenu();
    // Loads the named scene across frames, behind a new instance of the load screen. A scene
    // the engine refuses ends the routine at once: no load screen, the last load kept.
    Routine LoadSceneAsync(std::string sceneName);
    // Deletes the saved tutorials, position and level; back to the first scene, level 1.
    // Tutorials completed in this run stay skipped.
    void ResetAllSaves();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    enum class Step { Refused, InSequence, SequenceFinished };

    Step CompleteScene();
    bool SetCurrentSequence();
    void SetCurrentScene();
    void GoToNextSequence();
    bool IsCompletedTutorial(const SceneSequence& sequence) const;
    void InstanceLoadScreen();
    std::string Key(std::string_view suffix) const { return _saveKEY + std::string(suffix); }
    void SaveCurrentSequenceAndScene();
    void LoadSavedSequenceAndScene();
    void SaveCurrentFakeProgress();
    void LoadSavedFakeProgress();
    void SaveCompletedTutorials();
    void LoadCompletedTutorials();

    int _currentSequenceIndex = 0;
    int _currentSceneIndex = 0;
    int _fakeSceneProgress = 0;
    std::shared_ptr<AsyncOperation> _asyncLoad;
    std::vector<std::string> _completedTutorialSequenceNames;
    int _currentSequence = -1;  // index of the resolved sequence
};

}  // namespace Zorvikon
