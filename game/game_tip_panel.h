// The game's tips: at the first launch a popup tells a new player what to do, until its
// button passes it; after a week without launches the tips show again.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"

namespace Zorvikon {
class Behaviour_GameTip;
class Engine;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PanelHost;

struct GameTipSetup {
    std::vector<std::string> tips = {"Tap the influencer to take a selfie"};
    int daysUntilShow = 7;
};

inline constexpr const char* kGameTipTitle = "Tip";

// The tips, queued as popups of the host when they show.
Handle<Behaviour_GameTip> BuildGameTips(Engine& engine, Behaviour_GLP_PanelHost& host, const GameTipSetup& setup = {});

}  // namespace Zorvikon::Glowpost
