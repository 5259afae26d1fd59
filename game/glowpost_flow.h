// The game's way through its scenes. A boot scene loads the game behind the load screen;
// the first level is played once as a tutorial, with hints; then the game scene, where
// every level-up completes a scene of the flow and so moves the level number on; a menu,
// reached from the game, leads back with Play. The scene manager lives in the boot scene
// and survives every load; progress lives in the settings store, so every change keeps it.
#pragma once

#include <string_view>

#include "engine/handle.h"
#include "game/creator_xp.h"
#include "game/glowpost_ranking.h"
#include "game/glowpost_rewards.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "game/glowpost_theme.h"

namespace Zorvikon {
class Button;
class Engine;
class View_FakeSceneProgress;
class View_InternalAdVideoPlayer;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

// The game's own identifier; its purchases' full ids begin with it.
inline constexpr std::string_view kBundleIdentifier = "com.zorvikon.glowpost";
inline constexpr std::string_view kBootScene = "Boot";
inline constexpr std::string_view kTutorialScene = "Tutorial";
inline constexpr std::string_view kGameScene = "Glowpost";
inline constexpr std::string_view kMenuScene = "Menu";

struct GlowpostFlowSetup {
    std::string tuning = "Glowpost/Tuning";  // read for each build of the game scene
    float bootSeconds = 0.5f;                // the boot's splash before the game loads
};

struct GlowpostFlow {
    // The tutorial's or the game's scene and screen as last built; their handles are empty
    // while the boot or the menu is on.
    GlowpostScene scene;
    GlowpostScreen screen;
    GlowpostRewards rewards;  // the tutorial has the tip only
    CreatorXp creatorXp;
    GlowpostRanking ranking;  // the game's only
    GlowpostTheme theme;
    Handle<View_FakeSceneProgress> level;  // "Level N" on the game screen
    Handle<Button> menuButton;             // on the game screen
    Handle<Button> playButton;             // in the menu
    Handle<View_InternalAdVideoPlayer> promotion;  // in the menu
};

// Registers the boot (build index 0), tutorial, game and menu scenes, in that order. Each
// build fills `flow`, which must outlive the engine.
void RegisterGlowpostFlow(Engine& engine, GlowpostFlow& flow, const GlowpostFlowSetup& setup = {});

}  // namespace Zorvikon::Glowpost
