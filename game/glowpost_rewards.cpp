/*
 * Builds the rewards in the order they should show, after checking that the screen has a panel
 * host and a level bar. Without either, the caller gets empty rewards and the game goes on.
 */
#include "game/glowpost_rewards.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "game/panel_host.h"
#include "game/view_level_bar.h"

namespace Zorvikon::Glowpost {

GlowpostRewards BuildGlowpostRewards(Engine& engine, const GlowpostScene& scene, const GlowpostScreen& screen,
                                     RewardSet set)
{
    GlowpostRewards rewards;
    Behaviour_GLP_PanelHost* host = screen.panels.Get();
    View_GLP_LevelBar* levelBar = screen.levelBar.Get();
    if (!host || !levelBar) {
        Log::Warning("The rewards found no game screen to show on; the game runs without them.");
        return rewards;
    }
    // The tip first: when both show, it goes before the day's reward.
    rewards.tip = BuildGameTips(engine, *host);
    // The daily and mystery box members stay as default-constructed, so code using them must
    // expect empty ones in the tutorial.
    if (set == RewardSet::TipOnly) return rewards;
    rewards.mysteryBox = BuildMysteryBox(engine, levelBar->object(), *host, scene.assets);
    rewards.daily = BuildDailyRewards(engine, *host);
    return rewards;
}

}  // namespace Zorvikon::Glowpost
