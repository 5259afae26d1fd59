#include "game/flow_controls.h"

#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/glowpost_flow.h"
#include "game/key_tap.h"
#include "game/screen_elements.h"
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

void GoToMenu()
{
    Manager_Scene* manager = Manager_Scene::instance.Get();
    if (manager && !SceneLoadRunning()) manager->GoToMenu();
}

Button& BuildMenuButton(Engine& engine, Object& root)
{
    Object& object = Element(engine, "Menu Button", root, {{0.0f, 0.0f}, {0.0f, 0.0f}, {140.0f, 140.0f}, {80.0f, 470.0f}});
    auto& background = object.AddComponent<Image>();
    background.sprite = "white";
    background.color = kButtonReady;
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&background);
    // Three bars: the sign of a menu.
    for (int bar = 0; bar < 3; ++bar) {
        Object& line = Element(engine, "Bar " + std::to_string(bar), object,
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {76.0f, 12.0f}, {0.0f, 24.0f - 24.0f * static_cast<float>(bar)}});
        AddPicture(line, "white", kInk);
    }
    button.onClick.AddAuthored(WiredEvent<>::Callback::Owned(button, [] { GoToMenu(); }));
    return button;
}

}  // namespace

bool SceneLoadRunning()
{
    const Manager_Scene* manager = Manager_Scene::instance.Get();
    return manager && manager->asyncLoad() && !manager->asyncLoad()->IsDone();
}

void AddTutorialControls(Engine& engine, GlowpostFlow& flow)
{
    Object* root = ScreenRoot(flow);
    if (!root) return;
    Engine::BuildScope build(engine);
    // Between the selfie's heart and the upgrade card.
    Object& hintObject = Element(engine, "Tutorial Hint", *root, {{0.5f, 0.0f}, {0.5f, 0.0f}, {940.0f, 72.0f}, {0.0f, 436.0f}});
    AddText(hintObject, 48, kAccent, TextAlignment::MiddleCenter);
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
    // Under the left end of the level bar.
    Object& levelObject = Element(engine, "Level", *root, {{0.5f, 1.0f}, {0.0f, 1.0f}, {420.0f, 60.0f}, {-430.0f, -384.0f}});
    AddText(levelObject, 38, kInk, TextAlignment::MiddleLeft);
    auto& level = levelObject.AddComponent<View_FakeSceneProgress>();
    level._update = true;
    flow.level = level;

    Button& menu = BuildMenuButton(engine, *root);
    flow.menuButton = menu;
    auto menuKey = std::make_shared<VoidChannel>("GLP Menu Key");
    menuKey->Register(VoidChannel::Callback::Owned(menu, [] { GoToMenu(); }));
    auto& escape = menu.object().AddComponent<Behaviour_GLP_KeyTap>();
    escape._keys = {Key::Escape};
    escape.onTap = menuKey;

    // Every level finished completes the game scene in the flow: the level number follows.
    auto& loader = engine.CreateObject("Level Loader").AddComponent<Behaviour_SceneLoader>();
    if (flow.scene.assets.conversionRequest)
        flow.scene.assets.conversionRequest->Register(
            VoidChannel::Callback(&loader, &Behaviour_SceneLoader::CompleteCurrentSceneOnManager));
}

}  // namespace Zorvikon::Glowpost
