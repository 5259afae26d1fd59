/*
 * Runs a reward cycle on stored local times: enabling loads what was saved, starts a cycle if none
 * has begun, raises the event of a reward that is due and restarts the cycle once its time is
 * over. A reset repeats the whole sequence from inside it, so the outer pass then finishes on the
 * fresh cycle. Claims arrive separately by reward id and move the last-claim time and the
 * notifications. Due rewards and resets are looked for on enabling, not on a claim.
 */
#include "progression/behaviour_timed_offline_events.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/saved_date_time.h"
#include "engine/saved_int64.h"
#include "services/zorvik_notifications.h"

namespace Zorvikon {
namespace {

std::string Seconds(const RewardSpan& span) { return std::to_string(span.Ticks() / DateTime::TicksPerSecond) + " s"; }

}  // namespace

void Behaviour_TimedOfflineEvents::OnEnabled()
{
    // Cleared before the sequence starts, so each enabling has one reset and one refusal warning
    // to spend.
    resetThisEnabling_ = false;
    refusedResetReported_ = false;
    Initialize();
}

void Behaviour_TimedOfflineEvents::Initialize()
{
    LoadTime();
    LoadEvents();
    TryInitializedTime();
    CheckProgress();
    CheckReset();
    // Writes back a start made up on a first run and a saved time pulled back to now, so the next
    // enabling loads both.
    SaveTime();
    UpdateNotifications();
}

DateTime Behaviour_TimedOfflineEvents::Now() const { return engine().clock().LocalNow(); }

DateTime Behaviour_TimedOfflineEvents::SpanEndFrom(DateTime start, const RewardSpan& span) const
{
    return SpanEnd(start, span, _useUTCOnDays ? DayClock::Utc : DayClock::Local, engine().clock().UtcOffsetTicks());
}

std::optional<DateTime> Behaviour_TimedOfflineEvents::ReachTime(std::size_t index) const
{
    if (!_firstStartTime || index >= _dailyEvents.size()) return std::nullopt;
    // With a first start at 10:00, a last claim at 14:00 and a span of 2 hours, Await gives 16:00
    // and the other modes 12:00. Before the first claim Await also counts from the first start.
    const DateTime reference = _mode == Mode::Await ? _lastRewardTime.value_or(*_firstStartTime) : *_firstStartTime;
    return SpanEndFrom(reference, _dailyEvents[index].requiredSpan());
}

std::optional<DateTime> Behaviour_TimedOfflineEvents::LoadSavedTime(const char* key) const
{
    const std::int64_t offset = engine().clock().UtcOffsetTicks();
    std::optional<DateTime> saved = LoadDateTime(engine().settings(), key, offset);
    // The offset turns UTC ticks into local ones: 10:00 UTC at an offset of +2 hours becomes
    // 12:00.
    if (!saved) return std::nullopt;
    // Saved as local times; a UTC one (written elsewhere) is the same instant.
    DateTime local{saved->kind == DateTimeKind::Utc ? saved->ticks + offset : saved->ticks, DateTimeKind::Local};
    const DateTime now = Now();
    if (local > now) {
        // A clock turned back would otherwise lock every reward until it passes this moment again.
        Log::Warning("Behaviour_TimedOfflineEvents on \"" + Name() + "\": the saved \"" + key +
                     "\" lies after now (the clock was turned back); it is taken as now.");
        local = now;
    }
    return local;
}

void Behaviour_TimedOfflineEvents::LoadTime()
{
    // A missing key leaves the member as it was, which is why a reset has to clear both the stored
    // time and the member.
    if (std::optional<DateTime> first = LoadSavedTime(FIRST_TIME)) _firstStartTime = first;
    if (std::optional<DateTime> last = LoadSavedTime(LAST_TIME)) _lastRewardTime = last;
}

void Behaviour_TimedOfflineEvents::LoadEvents()
{
    for (OfflineEvents& reward : _dailyEvents) reward.Load(engine().settings());
}

void Behaviour_TimedOfflineEvents::TryInitializedTime()
{
    if (!_firstStartTime) _firstStartTime = Now();
}

void Behaviour_TimedOfflineEvents::CheckProgress()
{
    if (!_firstStartTime) return;
    const DateTime now = Now();
    const DateTime reference = _lastRewardTime.value_or(*_firstStartTime);
    // Measured in plain ticks from the last claim, or from the first start before any claim, even
    // in the modes whose reach times ignore claims. Await never uses the result.
    const bool lost = now.ticks - reference.ticks >= LostSpan().Ticks();
    for (std::size_t i = 0; i < _dailyEvents.size(); ++i) {
        if (_dailyEvents[i].hasEarned()) continue;
        // The dereference holds because the start was checked above and i is within the list.
        const bool reached = now >= *ReachTime(i);
        // A copy, so a listener that changes the reward list cannot pull the list from under the raise.
        const WiredEvent<> onReach = _dailyEvents[i].OnReach;
        switch (_mode) {
        case Mode::Await:
            if (reached) onReach.Invoke();
            return;
        case Mode::ForEach:
            // Unreached rewards are skipped rather than ending the search, so a later reward with
            // a shorter span can be raised. The return below limits a check to one raised reward.
            if (lost || !reached) continue;
            onReach.Invoke();
            return;
        case Mode::CumulativeForEach:
            if (lost)
                ResetCycle("the lost span passed");
            else if (reached)
                onReach.Invoke();
            // Only the first unearned reward counts here. Leaving at once also matters after a
            // reset, because the nested pass has already examined the new cycle and `lost` belongs
            // to the old one.
            return;
        }
    }
}

void Behaviour_TimedOfflineEvents::CheckReset()
{
    if (!_firstStartTime) return;
    // Await holds the reset back until every reward is earned. The span still runs from the first
    // start: with 48 hours and the last claim at hour 50, the next enabling resets at once.
    if (_mode == Mode::Await)
        for (const OfflineEvents& reward : _dailyEvents)
            if (!reward.hasEarned()) return;
    if (Now() >= SpanEndFrom(*_firstStartTime, ResetSpan())) ResetCycle("the reset span passed");
}

void Behaviour_TimedOfflineEvents::ResetCycle(const char* reason)
{
    if (resetThisEnabling_) {
        if (!refusedResetReported_)
            Log::Warning("Behaviour_TimedOfflineEvents on \"" + Name() + "\": " + reason +
                         " again right after a reset (reset span " + Seconds(ResetSpan()) + ", lost span " +
                         Seconds(LostSpan()) + "); the cycle is reset at most once each time it is enabled.");
        refusedResetReported_ = true;
        return;
    }
    // Set before Initialize, which can come back here through either check; the flag is what ends
    // that recursion.
    resetThisEnabling_ = true;
    ResetEventsSave();
    // Must precede Initialize, or the old times would be loaded again and the same reset would
    // still be due.
    ResetSave();
    Initialize();
}

void Behaviour_TimedOfflineEvents::SaveTime()
{
    const std::int64_t offset = engine().clock().UtcOffsetTicks();
    if (_firstStartTime) SaveDateTime(engine().settings(), FIRST_TIME, *_firstStartTime, offset);
    if (_lastRewardTime) SaveDateTime(engine().settings(), LAST_TIME, *_lastRewardTime, offset);
}

void Behaviour_TimedOfflineEvents::UpdateNotifications()
{
    if (!_firstStartTime) return;
    const DateTime now = Now();
    for (std::size_t i = 0; i < _dailyEvents.size(); ++i) {
        const OfflineEvents& reward = _dailyEvents[i];
        if (reward.hasEarned()) continue;
        // A moment already past would show "ready" while the player looks at the reward.
        const DateTime moment = *ReachTime(i);
        if (moment > now && moment.ticks <= DateTime::MaxTicks)
            Notifications::ZorvikNotifications::RegisterNotification(reward.id(), reward.title(), reward.text(),
                                                                     DateTime{moment.ticks, DateTimeKind::Local});
        // In the other modes only the first unearned reward can come next, so later ones get no
        // notification yet.
        if (_mode != Mode::ForEach) return;
    }
}

void Behaviour_TimedOfflineEvents::ResetEventsSave()
{
    for (OfflineEvents& reward : _dailyEvents) reward.Reset(engine().settings());
}

void Behaviour_TimedOfflineEvents::ResetSave()
{
    DeleteInt64(engine().settings(), FIRST_TIME);
    DeleteInt64(engine().settings(), LAST_TIME);
    _firstStartTime.reset();
    _lastRewardTime.reset();
    ResetEventsSave();
}

void Behaviour_TimedOfflineEvents::Earn(int dailyRwID)
{
    for (std::size_t i = 0; i < _dailyEvents.size(); ++i) {
        if (_dailyEvents[i].id() != dailyRwID) continue;
        if (_dailyEvents[i].hasEarned()) {
            Log::Info("Behaviour_TimedOfflineEvents on \"" + Name() + "\": reward " + std::to_string(dailyRwID) +
                      " was already claimed in this cycle; nothing is granted again.");
            // Goes on instead of stopping, since several rewards may carry the same id and each
            // unearned one is claimed.
            continue;
        }
        _dailyEvents[i].Earn(engine().settings());
        _lastRewardTime = Now();
    }
    SaveTime();
    UpdateNotifications();
}

}  // namespace Zorvikon
