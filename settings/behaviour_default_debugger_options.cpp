/*
 * Fills the debug menu's registry with small closures that reach scenes, time and the game manager
 * through the engine. Registration runs from OnFirstFrame and then from the sceneLoaded
 * subscription made there, which OnDestroyed takes back. The game manager is looked up when an
 * action runs, not when it is registered, so a manager replaced by a scene load is found and a
 * missing one makes the action do nothing.
 */
#include "settings/behaviour_default_debugger_options.h"

#include <string>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "scenes/scene_loop.h"
#include "settings/zorvik_debugger.h"

namespace Zorvikon {
namespace {

constexpr float kMaxCurrency = 9999999.0f;

// Toggles the object's own active flag; an empty handle is ignored, which lets either overlay be
// left unset.
void FlipActive(const Handle<Object>& target)
{
    if (Object* object = target.Get()) object->SetActive(!object->ActiveSelf());
}

}  // namespace

void Behaviour_DefaultDebuggerOptions::OnFirstFrame()
{
    InitialzieDefaultDebugActions();
    engine().scenes().sceneLoaded.Subscribe({this, &Behaviour_DefaultDebuggerOptions::OnSceneLoaded});
    listening_ = true;
}

void Behaviour_DefaultDebuggerOptions::OnDestroyed()
{
    // The subscription holds a bare pointer to this component, so it must go before the component
    // does. A component destroyed before its first frame never subscribed, which is what
    // listening_ records.
    if (listening_) engine().scenes().sceneLoaded.Unsubscribe({this, &Behaviour_DefaultDebuggerOptions::OnSceneLoaded});
}

void Behaviour_DefaultDebuggerOptions::OnSceneLoaded(const Scene&, LoadSceneMode) { InitialzieDefaultDebugActions(); }

void Behaviour_DefaultDebuggerOptions::LoopContinueScene() { ContinueSceneLoop(Engine::Current()); }

void Behaviour_DefaultDebuggerOptions::InitialzieDefaultDebugActions()
{
    // The actions outlive this component in the registry: they hold the engine, which owns
    // the registry, and handles, never this component.
    Engine* game = &engine();
    // Copied by value into the closure and the log texts: they keep naming this scene until the
    // next registration replaces them.
    const std::string sceneName = game->scenes().ActiveScene().Name();
    ZorvikDebugger::AddAction([game, sceneName] { game->scenes().LoadScene(sceneName); }, "Restart Scene", "Progression",
                              "Restarting scene `" + sceneName + "`");
    ZorvikDebugger::AddAction(&Behaviour_DefaultDebuggerOptions::LoopContinueScene, "Next Scene", "Progression", "");
    ZorvikDebugger::AddAction({}, "Log Scene Name", "Progression", sceneName);
    ZorvikDebugger::AddAction([game] { if (GameManager* manager = GameManager::instance.Get(*game)) manager->WinGame(); },
                              "Win Game", "Progression", "You win :)");
    ZorvikDebugger::AddAction([game] { if (GameManager* manager = GameManager::instance.Get(*game)) manager->LoseGame(); },
                              "Lose Game", "Progression", "You Lose :(");
    // Each press multiplies the current scale, so presses compound: 1.0, 1.25, 1.5625. One step up
    // and one down gives 0.9375 rather than 1.0, hence the separate reset to an absolute value.
    ZorvikDebugger::AddAction([game] { game->time().SetTimeScale(game->time().TimeScale() * 1.25f); }, "Speed x1.25",
                              "Progression", "Speed UP");
    ZorvikDebugger::AddAction([game] { game->time().SetTimeScale(game->time().TimeScale() * 0.75f); }, "Speed x0.75",
                              "Progression", "Speed Down");
    ZorvikDebugger::AddAction([game] { game->time().SetTimeScale(1.0f); }, " Speed Reset", "Progression", "Speed Reset");
    // Straight into the counters: nothing is told or saved, as a tester's shortcut should be.
    ZorvikDebugger::AddAction([game] { if (GameManager* manager = GameManager::instance.Get(*game)) manager->coins = kMaxCurrency; },
                              "Max Coins", "Resources", "Adding coins...");
    ZorvikDebugger::AddAction([game] { if (GameManager* manager = GameManager::instance.Get(*game)) manager->gems = kMaxCurrency; },
                              "Max Gems", "Resources", "Adding gems...");
    // The init-capture copies the handle; naming the member inside the lambda instead would
    // capture `this`, which may be gone when the button is pressed.
    ZorvikDebugger::AddAction([monitor = _performanceMonitor] { FlipActive(monitor); }, "Performance Monitor", "Debug",
                              "Switch performance monitor...");
    ZorvikDebugger::AddAction([console = _inGameConsole] { FlipActive(console); }, "Game Console", "Debug",
                              "Switch in game console...");
    ZorvikDebugger::AddAction([] {}, "Mediation Tool", "Debug", "");
}

}  // namespace Zorvikon
