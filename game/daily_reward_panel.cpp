/*
 * Sets up one object with the reward timer and the view that shows and pays its rewards. The
 * timer's reach and earn events call the view with the index of the day, while the view keeps the
 * timer, the panel host and the coin amounts. The host gets a panel whose body the view fills in.
 */
#include "game/daily_reward_panel.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "game/panel_host.h"
#include "game/view_daily_rewards.h"
#include "progression/behaviour_timed_offline_events.h"

namespace Zorvikon::Glowpost {

DailyRewardPanel BuildDailyRewards(Engine& engine, Behaviour_GLP_PanelHost& host, const DailyRewardSetup& setup)
{
    DailyRewardPanel built;
    Engine::BuildScope build(engine);
    Object& holder = engine.CreateObject("Daily Rewards");
    // The view first: it is ready before the rewards, which may call it as they are enabled.
    auto& view = holder.AddComponent<View_GLP_DailyRewards>();
    auto& rewards = holder.AddComponent<Behaviour_TimedOfflineEvents>();
    rewards._mode = Behaviour_TimedOfflineEvents::Mode::Await;
    rewards._useUTCOnDays = false;
    rewards._toResetDays = setup.weekDays;
    for (std::size_t i = 0; i < setup.coins.size(); ++i) {
        OfflineEvents reward;
        reward._id = static_cast<int>(i);
        // The first reward needs no wait and each later one needs one day, so the seven default
        // amounts get 0, 1, 1, 1, 1, 1, 1.
        reward._nextRequiredDays = i == 0 ? 0 : 1;
        // The index is captured by value, so each reward keeps its own day after the loop has
        // moved on.
        reward.OnReach.AddAuthored(Delegate<void()>::Owned(view, [&view, i] { view.Reach(i); }));
        reward.OnEarn.AddAuthored(Delegate<void()>::Owned(view, [&view, i] { view.Grant(i); }));
        rewards._dailyEvents.push_back(std::move(reward));
    }
    view._rewards = rewards;
    view._host = host;
    view._coins = setup.coins;

    built.rewards = rewards;
    built.view = view;
    // The host keeps this builder, so it holds a handle and adds nothing once the view is gone.
    built.rowButton = host.AddPanel({View_GLP_DailyRewards::TITLE, "icon_gift",
                                     [handle = Handle<View_GLP_DailyRewards>(view)](PanelContext& context) {
                                         if (View_GLP_DailyRewards* alive = handle.Get()) alive->BuildInto(context);
                                     }});
    return built;
}

}  // namespace Zorvikon::Glowpost
