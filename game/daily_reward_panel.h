// The game's daily rewards: a week of coin rewards claimed one calendar day after another,
// shown as a popup when one is ready and as a panel of the row at any time.
#pragma once

#include <vector>

#include "engine/handle.h"

namespace Zorvikon {
class Behaviour_TimedOfflineEvents;
class Button;
class Engine;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PanelHost;
class View_GLP_DailyRewards;

struct DailyRewardSetup {
    // Day 1 is ready at the first launch; each later day on the calendar day after the
    // last claim, in the player's own time zone.
    std::vector<float> coins = {50.0f, 100.0f, 150.0f, 250.0f, 400.0f, 600.0f, 1000.0f};
    // A week whose rewards were all claimed starts again this many days after it began.
    int weekDays = 7;
};

struct DailyRewardPanel {
    Handle<Behaviour_TimedOfflineEvents> rewards;
    Handle<View_GLP_DailyRewards> view;
    Handle<Button> rowButton;
};

DailyRewardPanel BuildDailyRewards(Engine& engine, Behaviour_GLP_PanelHost& host, const DailyRewardSetup& setup = {});

}  // namespace Zorvikon::Glowpost
