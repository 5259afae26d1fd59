/*
 * Keeps delayed calls in two lists: After fills one that Advance tests against the game or real
 * clock, and AtEndOfFrame fills one that RunEndOfFrame empties. Both lists draw ids from one
 * counter, so Cancel and IsPending search both. Due calls leave their list before the first of
 * them runs, so a callback can add timers without disturbing the walk.
 */
#include "engine/timers.h"

#include <algorithm>
#include <utility>

namespace Zorvikon {

TimerId Timers::After(double seconds, TimeKind kind, std::function<void()> call)
{
    double now = kind == TimeKind::Game ? gameTime_ : realTime_;
    timed_.push_back({nextId_, kind, now + seconds, std::move(call)});
    return nextId_++;
}

TimerId Timers::AtEndOfFrame(std::function<void()> call)
{
    endOfFrame_.push_back({nextId_, TimeKind::Real, 0.0, std::move(call)});
    return nextId_++;
}

void Timers::Cancel(TimerId id)
{
    const auto matches = [id](const Timer& timer) { return timer.id == id; };
    std::erase_if(timed_, matches);
    std::erase_if(endOfFrame_, matches);
}

bool Timers::IsPending(TimerId id) const
{
    const auto matches = [id](const Timer& timer) { return timer.id == id; };
    return std::any_of(timed_.begin(), timed_.end(), matches) ||
           std::any_of(endOfFrame_.begin(), endOfFrame_.end(), matches);
}

void Timers::Advance(double gameTime, double realTime)
{
    gameTime_ = gameTime;
    realTime_ = realTime;
    std::vector<Timer> due;
    std::erase_if(timed_, [&](Timer& timer) {
        double now = timer.kind == TimeKind::Game ? gameTime : realTime;
        if (timer.dueTime > now) return false;
        due.push_back(std::move(timer));
        return true;
    });
    for (Timer& timer : due) timer.call();
}

void Timers::RunEndOfFrame()
{
    // A call queued by one of these callbacks lands in the fresh list and waits for the next
    // RunEndOfFrame.
    std::vector<Timer> due = std::exchange(endOfFrame_, {});
    for (Timer& timer : due) timer.call();
}

}  // namespace Zorvikon
