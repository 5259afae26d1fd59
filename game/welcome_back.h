// Welcome-back earnings: a player who comes back finds the likes of the idle selfies the
// influencer would have taken meanwhile, one selfie's worth at a time through the likes
// manager (as a finished idle selfie adds them, so levels, followers and coins follow as
// they would have), and a popup that says what was earned.
//
// "Meanwhile" is the time since the game last ran, by the clock: the moment is kept under
// LAST_SEEN_SAVE_KEY while the game runs (every few seconds, when it goes to the
// background and when it closes). The earnings stop after `_maxAwaySeconds`; a clock turned
// back grants nothing and takes nothing; shorter absences than `_minAwaySeconds` are no
// return. A return counts at start (after the first frame, when the likes per selfie are
// known again) and when the app comes back from the background without having run.
// A player can switch the earnings off (ENABLED_SAVE_KEY, 1 by default).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/handle.h"

namespace Zorvikon {
class SettingsStore;
}

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PanelHost;
class Manager_GLP_Followers;

class Behaviour_GLP_WelcomeBack : public Component {
public:
    static constexpr std::string_view LAST_SEEN_SAVE_KEY = "GLP_LastSeen";
    static constexpr std::string_view ENABLED_SAVE_KEY = "GLP_WelcomeBack";

    // Authored in the scene.
    double _maxAwaySeconds = 4.0 * 3600.0;
    double _minAwaySeconds = 60.0;
    float _timeToLike = 5.0f;          // seconds between idle selfies, as the idle timer has it
    float _saveEverySeconds = 20.0f;   // real seconds between writes of the moment
    Handle<Manager_GLP_Followers> _followers;
    Handle<Behaviour_GLP_PanelHost> _host;  // where the popup shows; none: the earnings come silently
    // Switched off while the earnings are granted, so each level passed on the way is not
    // announced on its own (the popup sums them up).
    std::vector<Handle<Component>> _quietWhileGranting;

    static bool IsEnabled(const SettingsStore& settings);
    static void SetEnabled(SettingsStore& settings, bool enabled);

    struct Earnings {
        double awaySeconds = 0.0;
        bool capped = false;  // away longer than the earnings last
        std::int64_t selfies = 0;
        std::int64_t likes = 0;
        int levels = 0;
        double coins = 0.0;
        double followers = 0.0;
    };
    // What the last return brought; empty before the first one.
    const std::optional<Earnings>& lastEarnings() const { return lastEarnings_; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDisabled() override;

private:
    Routine ReturnAfterTheFirstFrame(std::optional<DateTime> lastSeen);
    void Return(std::optional<DateTime> lastSeen);
    Earnings Grant(double awaySeconds);
    void Announce(const Earnings& earnings);
    void SaveNow();

    std::optional<DateTime> lastFrame_;  // the clock at the last frame this ran
    double sinceSave_ = 0.0;
    std::optional<Earnings> lastEarnings_;
};

}  // namespace Zorvikon::Glowpost
