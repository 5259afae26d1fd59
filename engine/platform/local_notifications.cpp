/*
 * Writes one log line in place of a phone notification, with the fire time as text; nothing is
 * kept or shown later.
 */
#include "engine/platform/local_notifications.h"

#include <cstdio>

#include "engine/log.h"

namespace Zorvikon {

void DesktopLocalNotifications::Schedule(const NotificationChannel& channel, const LocalNotification& notification)
{
    char when[32];
    const DateTime& time = notification.fireTime;
    // Zero padding gives text such as 2024-03-05 07:04:09, which is 19 characters plus the
    // terminator.
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    Log::Info("Notifications (desktop): a phone would show notification " + std::to_string(notification.id) + " \"" +
              notification.title + "\" on channel " + channel.id + " at " + when + ".");
}

}  // namespace Zorvikon
