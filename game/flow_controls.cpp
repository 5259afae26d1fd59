#include "game/flow_controls.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/glowpost_flow.h"
#include "game/panel_host.h"
#include "game/screen_elements.h"
#include "game/view_level_bar.h"
#include "game/view_tutorial_hint.h"
#include "scenes/behaviour_scene_loader.h"
#include "scenes/manager_scene.h"
#include "scenes/view_fake_scene_progress.h"

namespace Zorvikon::Glowpost {
namespace {

Object* ScreenRoot(const GlowpostFlow& flow)
{
    Canvas* canvas = flow.screen.canvas.Get();
    if (!canvas) Log::Warning("The game screen has no canvas; the scene flow adds nothing to it.");
    return canvas ? &canvas->object() : nullptr;
}

void GoToMenu(Engine& engine)
{
    Manager_Scene* manager = Manager_Scene::instance.Get(engine);
    if (manager && !SceneLoadRunning(engine)) manager->GoToMenu();
}

}  // namespace

bool SceneLoadRunning(Engine& engine)
{
    const Manager_Scene* manager = Manager_Scene::instance.Get(engine);
    return manager && manager->asyncLoad() && !manager->asyncLoad()->IsDone();
}

void AddTutorialControls(Engine& engine, GlowpostFlow& flow)
{
    Object* root = ScreenRoot(flow);
    if (!root) return;
    Engine::BuildScope build(engine);
    // The tutorial keeps to the game: its hint takes the place of the row of panel buttons.
    if (Behaviour_GLP_PanelHost* panels = flow.screen.panels.Get())
        if (Object* row = panels->_row.Get()) row->SetActive(false);
    Object& hintObject = Element(engine, "Tutorial Hint", *root, {{0.5f, 0.0f}, {0.5f, 0.0f}, {940.0f, 72.0f}, {0.0f, 436.0f}});
    FollowTheme(flow.screen, "accent", AddText(hintObject, 48, kAccent, TextAlignment::MiddleCenter));
    auto& hint = hintObject.AddComponent<View_GLP_TutorialHint>();
    const GlowpostAssets& assets = flow.scene.assets;
    if (assets.selfieFinished)
        assets.selfieFinished->Register(FloatChannel::ValueCallback(&hint, &View_GLP_TutorialHint::OnSelfieFinished));

    // The first level-up ends the tutorial: the flow goes on to the game scene.
    auto& loader = engine.CreateObject("Tutorial Loader").AddComponent<Behaviour_SceneLoader>();
    if (assets.conversionRequest)
        assets.conversionRequest->Register(VoidChannel::Callback(&loader, &Behaviour_SceneLoader::LoopContinueScene));
}

void AddGameControls(Engine& engine, GlowpostFlow& flow)
{
    Object* root = ScreenRoot(flow);
    if (!root) return;
    Engine::BuildScope build(engine);
    // On the level bar's readout row: "Level N" at the left, the bar's progress at the right;
    // inside the safe area with the bar.
    Object* topBar = flow.screen.topBar.Get();
    Object& levelObject = Element(engine, "Level", topBar ? *topBar : *root, {{0.5f, 1.0f}, {0.0f, 1.0f}, {440.0f, 64.0f}, {-450.0f, -204.0f}});
    FollowTheme(flow.screen, "ink", AddText(levelObject, 44, kInk, TextAlignment::MiddleLeft));
    auto& level = levelObject.AddComponent<View_FakeSceneProgress>();
    flow.level = level;
    if (View_GLP_LevelBar* bar = flow.screen.levelBar.Get()) {
        bar->_showLevel = false;
        if (Text* readout = bar->_readout.Get()) readout->alignment = TextAlignment::MiddleRight;
        // The number turns with the bar, once it has shown the level full.
        if (bar->onShownGoal) bar->onShownGoal->Register(FloatChannel::Callback(&level, &View_FakeSceneProgress::UpdateText));
    } else {
        level._update = true;
    }

    // The menu is a button of the panel row, and Esc when no panel or popup takes it.
    if (Behaviour_GLP_PanelHost* panels = flow.screen.panels.Get()) {
        flow.menuButton = panels->AddAction("Menu", "icon_menu", [&engine] { GoToMenu(engine); });
        panels->_onFreeEscape = [&engine] { GoToMenu(engine); };
    }

    // Every level finished completes the game scene in the flow: the level number follows.
    auto& loader = engine.CreateObject("Level Loader").AddComponent<Behaviour_SceneLoader>();
    if (flow.scene.assets.conversionRequest)
        flow.scene.assets.conversionRequest->Register(
            VoidChannel::Callback(&loader, &Behaviour_SceneLoader::CompleteCurrentSceneOnManager));
}

}  // namespace Zorvikon::Glowpost
