/*
 * Chooses at launch which tip to raise, from the saved count of passed tips and the saved time of
 * the last pass. While the count is below the number of tips it is the index of the next one;
 * beyond that, the days since the last pass decide between starting over and counting another
 * pass. Raising a tip saves nothing: PassTips moves the count on, so a tip that was not passed
 * shows again at the next launch.
 */
#include "progression/behaviour_game_tip.h"

#include <limits>
#include <optional>

#include "core/extension_component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/saved_date_time.h"

namespace Zorvikon {

void Behaviour_GameTip::OnFirstFrame() { CheckTips(); }

void Behaviour_GameTip::CheckTips()
{
    SettingsStore& settings = engine().settings();
    const DateTime now = engine().clock().LocalNow();
    const std::string amountKey = SAVE_KEY + "_amount";
    if (settings.HasKey(amountKey)) _showedAmount = settings.GetInt(amountKey);
    if (_showedAmount < 0) {
        Log::Warning("Behaviour_GameTip on \"" + Name() + "\": the saved count " + std::to_string(_showedAmount) +
                     " of \"" + amountKey + "\" is below 0; it reads as 0.");
        _showedAmount = 0;
    }
    if (OnGameTipsShowByAmount.empty()) {
        Log::Warning("Behaviour_GameTip on \"" + Name() + "\" has no tips to show.");
        return;
    }
    const std::optional<DateTime> passed = LoadDateTime(settings, SAVE_KEY, engine().clock().UtcOffsetTicks());
    if (!passed) {
        Show(0);
        return;
    }
    if (static_cast<std::size_t>(_showedAmount) < OnGameTipsShowByAmount.size()) {
        Show(_showedAmount);
        return;
    }
    // Whole days, with the rest cut off: 47 hours count as 1.
    const std::int64_t daysSincePass = (now.ticks - passed->ticks) / DateTime::TicksPerDay;
    if (daysSincePass < _daysUntilShow) {
        // A launch inside the wait saves a new time, so the wait starts over: with 3 days to wait,
        // launches on day 2 and day 4 both show nothing.
        Extension_Component::DoOnNextFrame(*this, [this] { PassTips(); });
        return;
    }
    // This 0 is saved only through PassTips, which then stores 1.
    _showedAmount = 0;
    Show(0);
}

void Behaviour_GameTip::Show(int tip)
{
    // Taken first: a listener of OnGameTipShow may change the tip lists.
    const WiredEvent<> shown = OnGameTipsShowByAmount[static_cast<std::size_t>(tip)];
    OnGameTipShow.Invoke();
    shown.Invoke();
}

void Behaviour_GameTip::PassTips()
{
    // Launches inside the wait keep counting beyond the number of tips, so the count stops at the
    // int limit instead of overflowing.
    if (_showedAmount < std::numeric_limits<int>::max()) ++_showedAmount;
    OnGameTipPass.Invoke();
    SaveDateTime(engine().settings(), SAVE_KEY, engine().clock().LocalNow(), engine().clock().UtcOffsetTicks());
    engine().settings().SetInt(SAVE_KEY + "_amount", _showedAmount);
}

}  // namespace Zorvikon
