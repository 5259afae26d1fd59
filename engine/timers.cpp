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
    // A timer due in the step that runs now, not reached yet, stays silent.
    for (Timer& timer : running_)
        if (timer.id == id) timer.call = nullptr;
}

bool Timers::IsPending(TimerId id) const
{
    const auto matches = [id](const Timer& timer) { return timer.id == id; };
    return std::any_of(timed_.begin(), timed_.end(), matches) ||
           std::any_of(endOfFrame_.begin(), endOfFrame_.end(), matches) ||
           std::any_of(running_.begin(), running_.end(), [id](const Timer& timer) { return timer.id == id && timer.call; });
}

void Timers::Advance(double gameTime, double realTime)
{
    gameTime_ = gameTime;
    realTime_ = realTime;
    std::erase_if(timed_, [&](Timer& timer) {
        double now = timer.kind == TimeKind::Game ? gameTime : realTime;
        if (timer.dueTime > now) return false;
        running_.push_back(std::move(timer));
        return true;
    });
    RunRunning();
}

void Timers::RunEndOfFrame()
{
    // The two lists trade buffers, so neither gives its capacity up.
    running_.swap(endOfFrame_);
    RunRunning();
}

void Timers::RunRunning()
{
    // Kept where Cancel sees them: an earlier timer of the step may cancel a later one.
    // Steps do not nest (a timer's call cannot start another step), so one list is enough.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        std::function<void()> call = std::exchange(running_[i].call, nullptr);
        if (call) call();
    }
    running_.clear();
}

}  // namespace Zorvikon
