/*
 * Tracks the current level and its attempts, and passes events to lists that an analytics
 * implementation can fill. A level runs from RegisterLevelProgressStart, which stores the start
 * time, to a win or lose call, which sends the elapsed time, raises its own list, may advance the
 * level and saves. Attempts and the start time stay in run state, while the level number is also
 * written to settings under CURRENT_LEVEL_KEY. An event whose list is empty is dropped.
 */
#include "services/zorvik_analytics.h"

#include <climits>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon::Analytics {

ZorvikAnalyticsState& ZorvikAnalytics::State() { return Engine::Current().RunState<ZorvikAnalyticsState>(); }

void ZorvikAnalytics::Initialize() { LoadSavedProgress(); }

void ZorvikAnalytics::LoadSavedProgress()
{
    SettingsStore& settings = Engine::Current().settings();
    if (settings.HasKey(CURRENT_LEVEL_KEY)) State().currentLevel = settings.GetInt(CURRENT_LEVEL_KEY);
}

void ZorvikAnalytics::SaveProgress() { Engine::Current().settings().SetInt(CURRENT_LEVEL_KEY, State().currentLevel); }

int ZorvikAnalytics::getCurrentLevel() { return State().currentLevel; }

std::string ZorvikAnalytics::GetLevelProgressString()
{
    const int level = State().currentLevel;
    // Widened before taking the absolute value, because the smallest int has no positive
    // counterpart in an int.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(level)));
    // Pads to at least three digits: 7 gives level_007, -7 gives level_-007 and 1234 stays
    // level_1234.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string("level_") + (level < 0 ? "-" : "") + digits;
}

void ZorvikAnalytics::RegisterEvent(const std::string& eventName)
{
    auto& list = State().OnRegisterEvent;
    if (!list.IsEmpty()) list.Invoke(eventName);
}

void ZorvikAnalytics::RegisterEvent(const std::string& eventName, float eventValue)
{
    auto& list = State().OnRegisterEventWithValue;
    if (!list.IsEmpty()) list.Invoke(eventName, eventValue);
}

void ZorvikAnalytics::RegisterIAPPurchase(const std::string& currency, Decimal price, const std::string& id,
                                          const std::string& receipt, const std::string& signature)
{
    auto& list = State().OnRegisterIAPPurchase;
    if (!list.IsEmpty()) list.Invoke(currency, price, id, receipt, signature);
}

void ZorvikAnalytics::CountLevelStartTime() { State().levelStartTime = Engine::Current().time().RealTime(); }

void ZorvikAnalytics::RegisterLevelProgressStart()
{
    ZorvikAnalyticsState& state = State();
    Engine::Current().settings().SetInt(CURRENT_LEVEL_KEY, state.currentLevel);
    // A win resets the counter, so the next start makes it 1; a loss leaves it alone, so the start
    // after that makes it 2. It stops at INT_MAX instead of overflowing.
    if (state.levelAttempt < INT_MAX) ++state.levelAttempt;
    CountLevelStartTime();
    if (!state.OnRegisterProgressStart.IsEmpty()) state.OnRegisterProgressStart.Invoke();
}

void ZorvikAnalytics::RegisterLevelTimeProgress()
{
    ZorvikAnalyticsState& state = State();
    // Without a start in this run there is no time to report (it would be measured from
    // the start of the calendar).
    if (!state.levelStartTime) {
        Log::Warning("No level time for " + GetLevelProgressString() + ": the level did not start in this run.");
        return;
    }
    // Subtracted as double and narrowed afterwards, since a clock counted from the start of the
    // calendar is too large for a float to keep fractions of a second.
    const double seconds = Engine::Current().time().RealTime() - *state.levelStartTime;
    RegisterEvent(GetLevelProgressString() + ":level_time", static_cast<float>(seconds));
}

void ZorvikAnalytics::AdvanceLevel()
{
    ZorvikAnalyticsState& state = State();
    if (state.currentLevel < INT_MAX) ++state.currentLevel;
}

void ZorvikAnalytics::RegisterLevelProgressWin()
{
    // The time event and the list come before AdvanceLevel because both concern the level just
    // finished: winning level 4 reports level_004:level_time and then saves 5.
    RegisterLevelTimeProgress();
    ZorvikAnalyticsState& state = State();
    if (!state.OnRegisterProgressWin.IsEmpty()) state.OnRegisterProgressWin.Invoke();
    AdvanceLevel();
    state.levelAttempt = 0;
    SaveProgress();
}

void ZorvikAnalytics::RegisterLevelProgressWin(const std::string& where)
{
    RegisterLevelTimeProgress();
    ZorvikAnalyticsState& state = State();
    // This overload raises only the list that takes a place, so a listener for all wins has to be
    // on OnRegisterProgressWin as well.
    if (!state.OnRegisterProgressWinSomewhere.IsEmpty()) state.OnRegisterProgressWinSomewhere.Invoke(where);
    AdvanceLevel();
    state.levelAttempt = 0;
    SaveProgress();
}

void ZorvikAnalytics::RegisterLevelProgressLose(bool levelIncrementOnLose)
{
    RegisterLevelTimeProgress();
    ZorvikAnalyticsState& state = State();
    if (!state.OnRegisterProgressLose.IsEmpty()) state.OnRegisterProgressLose.Invoke();
    // Done after the list has run, so its listeners still read the lost level from
    // getCurrentLevel().
    if (levelIncrementOnLose) AdvanceLevel();
    SaveProgress();
}

int& ZorvikAnalytics::levelAttempt() { return State().levelAttempt; }
CallbackList<const std::string&>& ZorvikAnalytics::OnRegisterEvent() { return State().OnRegisterEvent; }
CallbackList<const std::string&, float>& ZorvikAnalytics::OnRegisterEventWithValue()
{
    return State().OnRegisterEventWithValue;
}
IAPPurchaseList& ZorvikAnalytics::OnRegisterIAPPurchase() { return State().OnRegisterIAPPurchase; }
CallbackList<>& ZorvikAnalytics::OnRegisterProgressStart() { return State().OnRegisterProgressStart; }
CallbackList<>& ZorvikAnalytics::OnRegisterProgressLose() { return State().OnRegisterProgressLose; }
CallbackList<>& ZorvikAnalytics::OnRegisterProgressWin() { return State().OnRegisterProgressWin; }
CallbackList<const std::string&>& ZorvikAnalytics::OnRegisterProgressWinSomewhere()
{
    return State().OnRegisterProgressWinSomewhere;
}

}  // namespace Zorvikon::Analytics
