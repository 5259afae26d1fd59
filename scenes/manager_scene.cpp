// The scene flow's walk through its sequences, its saved entries and its loads.
#include "scenes/manager_scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/string_array.h"

namespace Zorvikon {
namespace {

constexpr float kSceneChangeDelay = 0.1f;
constexpr const char* kSetCurrentScene = "SetCurrentScene";

// The sign is tested before the cast, since a negative index turned into std::size_t would become
// a huge number. An empty list has no valid index.
bool InRange(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

// Reads the last index that SetCurrentSequence accepted, which can lag behind
// _currentSequenceIndex while a step is under way. It starts at -1, so the answer is null until a
// sequence has been resolved. The pointer leads into _sceneSequences and holds only while that
// vector is unchanged.
const SceneSequence* Manager_Scene::currentSequecen() const
{
    return InRange(_currentSequence, _sceneSequences.size()) ? &_sceneSequences[static_cast<std::size_t>(_currentSequence)]
                                                             : nullptr;
}

// ---- lifecycle -------------------------------------------------------------------------

void Manager_Scene::OnCreated()
{
    Manager_Scene* existing = instance.Get(*this);
    // A manager already waiting to be destroyed does not count as live, so a new one can take its
    // place.
    if (existing && existing != this && !existing->IsPendingDestroy()) {
        engine().Destroy(object());
        return;
    }
    object().SetParent(nullptr);
    object().SurviveSceneLoads();
    instance = this;
    SaveSwitch::SetReader(engine(), *this);
}

void Manager_Scene::OnFirstFrame()
{
    SetCurrentSequence();
    // The default level number, 1 for sequence index 0, has to be set before
    // LoadSavedFakeProgress, which replaces it only when an entry exists.
    _fakeSceneProgress = _currentSequenceIndex + 1;
    LoadCompletedTutorials();
    LoadSavedSequenceAndScene();
    LoadSavedFakeProgress();
    // The saved position may name another sequence than the one resolved above.
    if (!_sceneSequences.empty()) SetCurrentSequence();
    if (loadOnStart) SetCurrentScene();
}

// ---- walking the sequences -------------------------------------------------------------

bool Manager_Scene::SetCurrentSequence()
{
    // A refused index leaves the previously resolved sequence in place.
    if (!InRange(_currentSequenceIndex, _sceneSequences.size())) {
        Log::Error("The scene sequence index " + std::to_string(_currentSequenceIndex) + " is outside the " +
                   std::to_string(_sceneSequences.size()) + " authored sequences.");
        return false;
    }
    _currentSequence = _currentSequenceIndex;
    return true;
}

void Manager_Scene::SetCurrentScene()
{
    // Scenes load whatever the save switch says: it governs what is read, and a switched-off
    // save must not leave the player stuck in the scene they are in.
    if (!SetCurrentSequence()) return;
    // Never null here, because SetCurrentSequence has just succeeded.
    const SceneSequence& sequence = *currentSequecen();
    if (!InRange(_currentSceneIndex, sequence.sceneNames.size())) {
        Log::Error("The scene index " + std::to_string(_currentSceneIndex) + " is outside the " +
                   std::to_string(sequence.sceneNames.size()) + " scenes of the sequence \"" +
                   sequence._sequenceName + "\".");
        return;
    }
    StartRoutine(LoadSceneAsync(sequence.sceneNames[static_cast<std::size_t>(_currentSceneIndex)]));
}

bool Manager_Scene::IsCompletedTutorial(const SceneSequence& sequence) const
{
    // Matched by name and not by index, so a completed tutorial stays completed when the sequences
    // are reordered.
    return sequence.isTutorial && std::find(_completedTutorialSequenceNames.begin(), _completedTutorialSequenceNames.end(),
                                            sequence._sequenceName) != _completedTutorialSequenceNames.end();
}

void Manager_Scene::GoToNextSequence()
{
    // The tutorial being left is recorded before the search below, so the walk skips it if it
    // comes round to it again. The completed check keeps its name from being added twice.
    if (const SceneSequence* leaving = currentSequecen(); leaving && leaving->isTutorial && !IsCompletedTutorial(*leaving)) {
        _completedTutorialSequenceNames.push_back(leaving->_sequenceName);
        SaveCompletedTutorials();
    }
    const int count = static_cast<int>(_sceneSequences.size());
    // One lap at most: content made only of completed tutorials has no sequence left to play.
    bool found = false;
    for (int step = 0; step < count && !found; ++step) {
        // With 3 sequences, the first a completed tutorial, leaving index 2 wraps to 0, skips it
        // and stops at 1.
        _currentSequenceIndex = _currentSequenceIndex + 1 > count - 1 ? 0 : _currentSequenceIndex + 1;
        found = !IsCompletedTutorial(_sceneSequences[static_cast<std::size_t>(_currentSequenceIndex)]);
    }
    if (!found && count > 0)
        Log::Error("Every scene sequence is a completed tutorial; the flow stays on \"" +
                   _sceneSequences[static_cast<std::size_t>(_currentSequenceIndex)]._sequenceName + "\".");
    SetCurrentSequence();
}

// The shared step behind CompleteCurrentScene and GoToNextScene; the result tells the latter
// whether a sequence ended, which the position alone no longer shows once it has moved on.
Manager_Scene::Step Manager_Scene::CompleteScene()
{
    const SceneSequence* sequence = currentSequecen();
    if (!sequence) {
        Log::Error("There is no scene sequence to complete a scene of.");
        return Step::Refused;
    }
    int next = _currentSceneIndex + 1;
    // In a sequence of 3 scenes, completing index 1 gives 2 and stays inside; completing index 2
    // gives 3, which is past the last index and ends the sequence. The size is cast before 1 is
    // taken away, so an empty sequence compares with -1 and counts as finished instead of wrapping
    // round.
    const bool finished = next > static_cast<int>(sequence->sceneNames.size()) - 1;
    if (finished) {
        GoToNextSequence();
        // Started here so that CompleteCurrentScene reaches the menu too; GoToNextScene then
        // leaves out its own load.
        if (_menuMode == MenuMode::OnSequenceEnd) StartRoutine(LoadSceneAsync(_currentMenuSceneName));
        next = 0;
    }
    _currentSceneIndex = next;
    ++_fakeSceneProgress;
    // Saved only after both indexes are final: earlier, the new sequence could be stored with the
    // old scene index.
    SaveCurrentSequenceAndScene();
    SaveCurrentFakeProgress();
    return finished ? Step::SequenceFinished : Step::InSequence;
}

void Manager_Scene::CompleteCurrentScene() { CompleteScene(); }

void Manager_Scene::UndoCurrentScene()
{
    int previous = _currentSceneIndex - 1;
    if (previous < 0) {
        // From scene 0 of sequence 2, with 4 scenes in sequence 1, the position becomes sequence
        // 1, scene 3. Completed tutorials are not skipped on the way back.
        _currentSequenceIndex = std::max(_currentSequenceIndex - 1, 0);
        // Resolved before the next line, which needs the scene count of the sequence stepped into
        // and not of the one left.
        if (!SetCurrentSequence()) return;
        previous = static_cast<int>(currentSequecen()->sceneNames.size()) - 1;
    }
    _currentSceneIndex = previous;
    _fakeSceneProgress = std::max(_fakeSceneProgress - 1, 1);
}

// ---- going places ----------------------------------------------------------------------

void Manager_Scene::GoToCurrentScene() { SetCurrentScene(); }

void Manager_Scene::GoToNextScene()
{
    const Step step = CompleteScene();
    if (step == Step::Refused) return;
    // The position has already moved on, so a later GoToCurrentScene from the menu plays the next
    // scene.
    if (_menuMode == MenuMode::OnSceneEnd) {
        StartRoutine(LoadSceneAsync(_currentMenuSceneName));
        return;
    }
    // The end of a sequence has already sent the player to the menu.
    if (_menuMode == MenuMode::OnSequenceEnd && step == Step::SequenceFinished) return;
    // The position is read when the call fires, not now, so a change made during the delay is
    // followed.
    CallLater(kSetCurrentScene, kSceneChangeDelay, [this] { SetCurrentScene(); });
}

void Manager_Scene::GoToPreviousScene()
{
    UndoCurrentScene();
    CallLater(kSetCurrentScene, kSceneChangeDelay, [this] { SetCurrentScene(); });
}

void Manager_Scene::GoToMenu() { StartRoutine(LoadSceneAsync(_currentMenuSceneName)); }

// The name is taken by value because the routine outlives the call: its own copy stays valid while
// the load is awaited, whatever happens to the caller's string.
Routine Manager_Scene::LoadSceneAsync(std::string sceneName)
{
    std::shared_ptr<AsyncOperation> load = engine().scenes().LoadSceneAsync(sceneName);
    // Refused (the engine said why): no load screen over a scene that is not replaced.
    if (!load) co_return;
    // Set before the load screen is created, so that anything on the screen reading asyncLoad()
    // finds the load it covers.
    _asyncLoad = load;
    InstanceLoadScreen();
    co_await WaitFor(load);
}

void Manager_Scene::InstanceLoadScreen()
{
    // A root object of the scene being replaced, so it leaves with that scene.
    if (_loadScreenTemplate.IsSet()) engine().Instantiate(_loadScreenTemplate);
}

void Manager_Scene::ResetAllSaves()
{
    SettingsStore& settings = engine().settings();
    // These are the entries the save methods write under _saveKEY; a new saved entry needs its
    // suffix here as well, or it would survive a reset.
    for (std::string_view suffix : {TUTORIAL_KEY, SEQUENCE_INDEX_KEY, SEQUENCE_SCENE_INDEX_KEY, FAKE_PROGRESS_KEY})
        settings.DeleteKey(Key(suffix));
    _currentSequenceIndex = 0;
    _currentSceneIndex = 0;
    _fakeSceneProgress = 1;
    // Completing a scene measures against the current sequence: it must be the first again.
    if (!_sceneSequences.empty()) SetCurrentSequence();
}

// ---- saved entries ---------------------------------------------------------------------

void Manager_Scene::SaveCurrentSequenceAndScene()
{
    if (!canSaveLoadProgress) return;
    engine().settings().SetInt(Key(SEQUENCE_INDEX_KEY), _currentSequenceIndex);
    engine().settings().SetInt(Key(SEQUENCE_SCENE_INDEX_KEY), _currentSceneIndex);
}

void Manager_Scene::LoadSavedSequenceAndScene()
{
    const SettingsStore& settings = engine().settings();
    if (!canSaveLoadProgress || !isSaveGameEnabled(settings)) return;
    const std::string sequenceKey = Key(SEQUENCE_INDEX_KEY);
    const std::string sceneKey = Key(SEQUENCE_SCENE_INDEX_KEY);
    if (!settings.HasKey(sequenceKey) && !settings.HasKey(sceneKey)) return;
    // Either entry may exist without the other. The missing half keeps its present value, and the
    // pair is then checked together.
    if (settings.HasKey(sequenceKey)) _currentSequenceIndex = settings.GetInt(sequenceKey);
    if (settings.HasKey(sceneKey)) _currentSceneIndex = settings.GetInt(sceneKey);
    if (_sceneSequences.empty()) return;
    // Content shortened since the position was saved: every load would fail on every start.
    const bool fits = InRange(_currentSequenceIndex, _sceneSequences.size()) &&
                      InRange(_currentSceneIndex,
                              _sceneSequences[static_cast<std::size_t>(_currentSequenceIndex)].sceneNames.size());
    if (fits) return;
    Log::Warning("The saved scene position (sequence " + std::to_string(_currentSequenceIndex) + ", scene " +
                 std::to_string(_currentSceneIndex) + ") is outside the authored sequences; the game starts again "
                 "from the first scene.");
    // Both indexes go back together: a saved scene 4 in a sequence cut to 3 scenes restarts at
    // sequence 0, scene 0. The level number is not touched here.
    _currentSequenceIndex = 0;
    _currentSceneIndex = 0;
}

void Manager_Scene::SaveCurrentFakeProgress()
{
    if (canSaveLoadProgress) engine().settings().SetInt(Key(FAKE_PROGRESS_KEY), _fakeSceneProgress);
}

void Manager_Scene::LoadSavedFakeProgress()
{
    const SettingsStore& settings = engine().settings();
    if (!canSaveLoadProgress || !isSaveGameEnabled(settings)) return;
    const std::string key = Key(FAKE_PROGRESS_KEY);
    if (!settings.HasKey(key)) return;
    _fakeSceneProgress = settings.GetInt(key);
    // There is no upper limit to check, since the number keeps counting past the end of the
    // content.
    if (_fakeSceneProgress >= 1) return;
    Log::Warning("The saved level number " + std::to_string(_fakeSceneProgress) + " is below 1; it reads as 1.");
    _fakeSceneProgress = 1;
}

void Manager_Scene::SaveCompletedTutorials()
{
    // canRepeatTutorial stops only the saving and reading; GoToNextSequence still skips the names
    // recorded in this run.
    if (!canRepeatTutorial) StringArray::Set(engine().settings(), Key(TUTORIAL_KEY), _completedTutorialSequenceNames);
}

void Manager_Scene::LoadCompletedTutorials()
{
    const SettingsStore& settings = engine().settings();
    // canSaveLoadProgress has no say here: tutorials depend on canRepeatTutorial and the global
    // switch.
    if (canRepeatTutorial || !isSaveGameEnabled(settings)) return;
    std::vector<std::string> saved = StringArray::Get(settings, Key(TUTORIAL_KEY));
    // An empty result leaves the names already in memory alone.
    if (!saved.empty()) _completedTutorialSequenceNames = std::move(saved);
}

}  // namespace Zorvikon
