// Daily rewards measured in wall-clock time, so time passes while the game is closed: an
// ordered list of rewards, each reachable once its span has passed since the first start
// of the cycle or since the last claim (by mode). Progress is examined each time the
// component is enabled; claims (`Earn`) are saved at once. Notifications are registered for
// the moments the next rewards become reachable.
//
// Saved: "DAILY_REWARD_FIRST_LOG" and "DAILY_REWARD_LAST_LOG" (packed local date-times, as
// 64-bit values) and each reward's "DAILY_RW_" + id.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/date_time.h"
#include "progression/offline_events.h"

namespace Zorvikon {

class Behaviour_TimedOfflineEvents : public Component {
public:
    enum class Mode {
        Await = 0,              // from the last claim; stops at the first unearned reward
        ForEach = 1,            // from the first start; nothing is reached once the lost span passed
        CumulativeForEach = 2,  // from the first start; the cycle resets once the lost span passed
    };

    static constexpr const char* FIRST_TIME = "DAILY_REWARD_FIRST_LOG";
    static constexpr const char* LAST_TIME = "DAILY_REWARD_LAST_LOG";

    Mode _mode = Mode::Await;
    bool _useUTCOnDays = true;
    std::vector<OfflineEvents> _dailyEvents;
    int _toResetDays = 0;
    int _toResetHours = 0;
    int _toResetMinutes = 0;
    int _toResetSeconds = 0;
    int _toLostDays = 0;
    int _toLostHours = 0;
    int _toLostMinutes = 0;
    int _toLostSeconds = 0;

    // Claims every unearned reward with that id; one already earned in this cycle grants
    // nothing again.
    void Earn(int dailyRwID);

    const std::vector<OfflineEvents>& dailyEvents() const { return _dailyEvents; }
    const std::optional<DateTime>& firstStartTime() const { return _firstStartTime; }
    const std::optional<DateTime>& lastRewardTime() const { return _lastRewardTime; }
    // The local moment the reward at `index` becomes reachable by its mode's rule, when the
    // cycle has begun and the index names a reward.
    std::optional<DateTime> ReachTime(std::size_t index) const;

protected:
    void OnEnabled() override;

private:
    void Initialize();
    void LoadTime();
    void LoadEvents();
    void TryInitializedTime();
    void CheckProgress();
    void CheckReset();
    void SaveTime();
    void UpdateNotifications();
    void ResetEventsSave();
    void ResetSave();
    // The whole reset of a cycle: once per enabling, so degenerate spans cannot recurse.
    void ResetCycle(const char* reason);

    DateTime Now() const;
    RewardSpan LostSpan() const { return {_toLostDays, _toLostHours, _toLostMinutes, _toLostSeconds}; }
    RewardSpan ResetSpan() const { return {_toResetDays, _toResetHours, _toResetMinutes, _toResetSeconds}; }
    DateTime SpanEndFrom(DateTime start, const RewardSpan& span) const;
    std::optional<DateTime> LoadSavedTime(const char* key) const;

    std::optional<DateTime> _firstStartTime;
    std::optional<DateTime> _lastRewardTime;
    bool resetThisEnabling_ = false;
    bool refusedResetReported_ = false;
};

}  // namespace Zorvikon
