/*
 * Passes wired calls straight on to the analytics facade and can also report one preset event by
 * itself.
 */
#include "services/behaviour_analytics_event_register.h"

#include "services/zorvik_analytics.h"

using Zorvikon::Analytics::ZorvikAnalytics;

void Behaviour_AnalyticsEventRegister::OnEnabled()
{
    // With _callOnEnable set, the event is reported again each time the component is re-enabled,
    // not just once.
    if (_callOnEnable) RegisterEvent(_eventToRegister);
}

void Behaviour_AnalyticsEventRegister::RegisterEvent(const std::string& ev) { ZorvikAnalytics::RegisterEvent(ev); }
void Behaviour_AnalyticsEventRegister::RegisterGameStart() { ZorvikAnalytics::RegisterLevelProgressStart(); }
void Behaviour_AnalyticsEventRegister::RegisterGameWin() { ZorvikAnalytics::RegisterLevelProgressWin(); }
void Behaviour_AnalyticsEventRegister::RegisterProgressLose(bool incrementLevelOnlose)
{
    ZorvikAnalytics::RegisterLevelProgressLose(incrementLevelOnlose);
}
