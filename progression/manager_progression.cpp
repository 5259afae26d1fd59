/*
 * Passes progress changes straight on and collects level-ups for later delivery. The first
 * level-up of a batch arms one timer, and further ones only join the queue. When the timer fires
 * in a later frame, queue and flag are cleared before any action runs, so actions may register
 * level-ups or change the action list. The action list is kept sorted on insertion, so delivery
 * just walks it.
 */
#include "progression/manager_progression.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "progression/behaviour_progression.h"

namespace Zorvikon::Progression {

Manager_Progression& Manager_Progression::Of(Engine& engine) { return engine.RunState<Manager_Progression>(); }

void Manager_Progression::RegisterProgressionUpdate(Behaviour_Progression& progression)
{
    OnProgressUpdate.Invoke(progression);
}

void Manager_Progression::RegisterProgressionLevelUp(Behaviour_Progression& progression)
{
    _progressionsLeveledUpCache.emplace_back(progression);
    TaskCache(progression.engine());
}

void Manager_Progression::TaskCache(Engine& engine)
{
    if (deliveryScheduled_) return;
    deliveryScheduled_ = true;
    scheduledInFrame_ = engine.time().FrameCount();
    engine.timers().After(0.0, TimeKind::Real, [this, &engine] { RunProgressLevelUpCache(engine); });
}

void Manager_Progression::RunProgressLevelUpCache(Engine& engine)
{
    // Asked for before this frame's timers ran: the batch waits for the next frame.
    if (engine.time().FrameCount() == scheduledInFrame_) {
        // The flag and the recorded frame stay as they are, so no second timer is armed and the
        // next try sees a different frame number.
        engine.timers().After(0.0, TimeKind::Real, [this, &engine] { RunProgressLevelUpCache(engine); });
        return;
    }
    deliveryScheduled_ = false;
    // Taken out first: what the actions register goes into a batch of its own.
    const std::vector<Handle<Behaviour_Progression>> batch = std::exchange(_progressionsLeveledUpCache, {});
    // A copy, so an action that adds or removes actions does not disturb this walk; its change
    // counts from the next batch.
    const std::vector<OrderedAction> actions = OnProgressLevelUpActions;
    for (const OrderedAction& entry : actions)
        for (const Handle<Behaviour_Progression>& leveledUp : batch)
            if (Behaviour_Progression* progression = leveledUp.Get()) entry.action(*progression);
}

Connection Manager_Progression::AddActionOnProgressLevelUp(LevelUpAction action, int order)
{
    // Actions no longer live are dropped here, before the search for a duplicate, so they cannot
    // cause a refusal.
    std::erase_if(OnProgressLevelUpActions, [](const OrderedAction& entry) { return !entry.action.IsLive(); });
    if (!action.IsSet()) return {};
    const auto same = [&action](const OrderedAction& entry) { return entry.action.SameAs(action); };
    if (std::any_of(OnProgressLevelUpActions.begin(), OnProgressLevelUpActions.end(), same)) {
        Log::Error("This level-up action was added already; it keeps its place.");
        return {};
    }
    // Taken before the action is moved into the list; the connection needs it to find the entry
    // again.
    const DelegateIdentity identity = action.Identity();
    // Finds the first entry with a greater order, which places equals last: adding 5 to orders 0,
    // 5, 10 gives 0, 5, 5, 10 with the new one third.
    const auto after = std::upper_bound(OnProgressLevelUpActions.begin(), OnProgressLevelUpActions.end(), order,
                                        [](int value, const OrderedAction& entry) { return value < entry.order; });
    OnProgressLevelUpActions.insert(after, {std::move(action), order});
    return Connection(alive_, this, &Manager_Progression::RemoveEntry, identity);
}

void Manager_Progression::RemoveAction(const DelegateIdentity& action)
{
    std::erase_if(OnProgressLevelUpActions, [&action](const OrderedAction& entry) { return entry.action.Identity() == action; });
}

std::size_t Manager_Progression::ActionCount() const
{
    // Dead actions can remain in the list until the next add, so its size may be larger than this
    // count.
    return static_cast<std::size_t>(std::count_if(OnProgressLevelUpActions.begin(), OnProgressLevelUpActions.end(),
                                                  [](const OrderedAction& entry) { return entry.action.IsLive(); }));
}

}  // namespace Zorvikon::Progression
