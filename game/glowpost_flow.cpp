// Which scene holds what: the boot with the scene manager, the two builds of the game scene
// (with hints, or with the level number and the way to the menu), and the menu.
#include "game/glowpost_flow.h"

#include "engine/engine.h"
#include "game/boot_scene.h"
#include "game/glowpost_tuning.h"
#include "game/looks_panel.h"
#include "game/menu_scene.h"
#include "game/panel_host.h"
#include "game/flow_controls.h"

namespace Zorvikon::Glowpost {
namespace {

void BuildPlayedScene(Engine& engine, GlowpostFlow& flow, const GlowpostFlowSetup& setup, bool tutorial)
{
    const GlowpostSceneSetup sceneSetup = LoadTuning(engine.resources(), setup.tuning);
    Engine::BuildScope build(engine);
    flow = {};
    flow.scene = BuildGlowpostScene(engine, sceneSetup);
    flow.screen = BuildGlowpostScreen(engine, flow.scene);
    // Before the flow's controls, so the menu keeps the end of the panel row.
    flow.rewards = BuildGlowpostRewards(engine, flow.scene, flow.screen, tutorial ? RewardSet::TipOnly : RewardSet::All);
    flow.creatorXp = BuildCreatorXp(engine, flow.scene, flow.screen);
    if (tutorial) {
        flow.theme = BuildGlowpostTheme(engine, {flow.screen.colors});
        AddTutorialControls(engine, flow);
        return;
    }
    flow.ranking = BuildGlowpostRanking(engine, flow.scene);
    flow.theme = BuildGlowpostTheme(engine, {flow.screen.colors, flow.ranking.playerColors});
    if (Behaviour_GLP_PanelHost* panels = flow.screen.panels.Get()) {
        AddLooksPanel(*panels, flow.scene);
        AddRankingPanel(*panels);
        AddThemePanel(*panels, flow.theme);
    }
    AddGameControls(engine, flow);
}

}  // namespace

void RegisterGlowpostFlow(Engine& engine, GlowpostFlow& flow, const GlowpostFlowSetup& setup)
{
    engine.application().SetBundleIdentifier(std::string(kBundleIdentifier));
    SceneManager& scenes = engine.scenes();
    scenes.Register(std::string(kBootScene), [&flow, setup](Engine& built) {
        flow = {};
        BuildBootScene(built, setup.bootSeconds);
    });
    scenes.Register(std::string(kTutorialScene),
                    [&flow, setup](Engine& built) { BuildPlayedScene(built, flow, setup, true); });
    scenes.Register(std::string(kGameScene), [&flow, setup](Engine& built) { BuildPlayedScene(built, flow, setup, false); });
    scenes.Register(std::string(kMenuScene), [&flow](Engine& built) {
        flow = {};
        const MenuScreen menu = BuildMenuScene(built);
        flow.playButton = menu.playButton;
        flow.promotion = menu.promotion;
    });
}

}  // namespace Zorvikon::Glowpost
