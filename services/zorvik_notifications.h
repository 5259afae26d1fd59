// Local notifications at a given local time, on the game's notification channel.
#pragma once

#include <string>

#include "engine/date_time.h"

namespace Zorvikon::Notifications {

class ZorvikNotifications {
public:
    static constexpr const char* KELVAR_CHANNEL_ID = "kelvar_default";
    static constexpr const char* KELVAR_CHANNEL_NAME = "Kelvar Default Channel";
    static constexpr const char* KELVAR_CHANNEL_DESCRIPTION = "Kelvar Game Studio Notifications.";

    static void RegisterNotification(int id, const std::string& title, const std::string& body, DateTime callTime);
};

}  // namespace Zorvikon::Notifications
