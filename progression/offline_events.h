// One timed reward of a daily reward cycle: its required span, its earned flag (saved as
// "DAILY_RW_" + id, earned only when it holds 1), its notification texts and the lists
// content wires to it.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "progression/reward_times.h"

namespace Zorvikon {

class SettingsStore;

class OfflineEvents {
public:
    static constexpr const char* SAVE_PREFIX = "DAILY_RW_";

    int _id = 0;
    int _nextRequiredDays = 0;
    int _nextRequiredHours = 0;
    int _nextRequiredMinutes = 0;
    int _nextRequiredSeconds = 0;
    bool _hasEarned = false;
    std::string _title = "Daily Reward ready.";
    std::string _text = "Claim it now!";

    // Raised when the reward is found reachable, and when it is claimed.
    WiredEvent<> OnReach;
    WiredEvent<> OnEarn;

    int id() const { return _id; }
    int nextRequiredDays() const { return _nextRequiredDays; }
    int nextRequiredHours() const { return _nextRequiredHours; }
    int nextRequiredMinutes() const { return _nextRequiredMinutes; }
    int nextRequiredSeconds() const { return _nextRequiredSeconds; }
    bool hasEarned() const { return _hasEarned; }
    const std::string& title() const { return _title; }
    const std::string& text() const { return _text; }
    RewardSpan requiredSpan() const
    {
        return {_nextRequiredDays, _nextRequiredHours, _nextRequiredMinutes, _nextRequiredSeconds};
    }
    std::string SaveKey() const { return SAVE_PREFIX + std::to_string(_id); }

    // Raises OnEarn, then marks the reward earned and saves the flag.
    void Earn(SettingsStore& store);
    void Save(SettingsStore& store) const;
    // A missing entry leaves the flag as it is.
    void Load(const SettingsStore& store);
    // Not earned, and the entry deleted.
    void Reset(SettingsStore& store);
};

}  // namespace Zorvikon
