/*
 * Invokes a wired list on an exact level match: with _level 3, a counter of 4 does nothing.
 */
#include "services/behaviour_analytics_level_check.h"

#include "services/zorvik_analytics.h"

namespace Zorvikon {

void Behaviour_AnalyticsLevelCheck::CheckLevel()
{
    if (_level == Analytics::ZorvikAnalytics::getCurrentLevel()) _onLevelReachedEvent.Invoke();
}

}  // namespace Zorvikon
