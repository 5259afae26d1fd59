// The rewards of the game screen: the first-launch tip, the daily rewards and the mystery
// box with its offer, all shown through the screen's panel host.
#pragma once

#include "engine/handle.h"
#include "game/daily_reward_panel.h"
#include "game/game_tip_panel.h"
#include "game/mystery_box.h"

namespace Zorvikon {
class Engine;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

struct GlowpostScene;
struct GlowpostScreen;

struct GlowpostRewards {
    DailyRewardPanel daily;
    Handle<Behaviour_GameTip> tip;
    MysteryBox mysteryBox;
};

// The tutorial teaches with the tip alone; the game has them all.
enum class RewardSet { TipOnly, All };

// Call it after BuildGlowpostScreen, in the same scene builder.
GlowpostRewards BuildGlowpostRewards(Engine& engine, const GlowpostScene& scene, const GlowpostScreen& screen,
                                     RewardSet set = RewardSet::All);

}  // namespace Zorvikon::Glowpost
