/*
 * Keeps a flat list of delayed and repeating calls, each tied to its owner by a handle, and runs
 * the due ones when Run is given the game time. Owner and name together select calls to cancel or
 * query; names need not be unique, so cancelling removes every match. Run collects ids first and
 * looks each up again, because an action may change the list.
 */
#include "engine/scheduled_calls.h"

#include <algorithm>

#include "engine/component.h"

namespace Zorvikon {

void ScheduledCalls::Schedule(Component& owner, std::string name, double dueTime, double interval,
                              std::function<void()> call)
{
    calls_.push_back({nextId_++, Handle<Component>(owner), std::move(name), dueTime, interval, std::move(call)});
}

void ScheduledCalls::Cancel(const Component& owner, std::string_view name)
{
    std::erase_if(calls_, [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void ScheduledCalls::CancelAll(const Component& owner)
{
    std::erase_if(calls_, [&](const Call& call) { return call.owner == &owner; });
}

bool ScheduledCalls::IsPending(const Component& owner, std::string_view name) const
{
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void ScheduledCalls::Run(double gameTime)
{
    std::vector<std::uint64_t> due;
    for (const Call& call : calls_)
        if (call.dueTime <= gameTime) due.push_back(call.id);
    for (std::uint64_t id : due) {
        // Earlier calls of this step may have cancelled this one, or scheduled more.
        auto found = std::find_if(calls_.begin(), calls_.end(), [id](const Call& call) { return call.id == id; });
        if (found == calls_.end()) continue;
        // A call whose owner is gone is dropped here, without running.
        if (!found->owner) {
            calls_.erase(found);
            continue;
        }
        // Copied out because the entry may be erased below, and the action itself may cancel it or
        // make calls_ reallocate.
        std::function<void()> action = found->call;
        // The step is added to the old due time, not to gameTime, so lateness does not add up: due
        // at 2.0 with interval 0.5 and run at 2.1, it is next due at 2.5. An entry runs at most
        // once per Run, however late it is.
        if (found->interval > 0.0)
            found->dueTime += found->interval;
        else
            calls_.erase(found);
        action();
    }
}

}  // namespace Zorvikon
