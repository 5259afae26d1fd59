/*
 * Hands each notification to the platform's scheduler together with the game's channel.
 */
#include "services/zorvik_notifications.h"

#include "engine/engine.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/platform_services.h"

namespace Zorvikon::Notifications {

void ZorvikNotifications::RegisterNotification(int id, const std::string& title, const std::string& body,
                                               DateTime callTime)
{
    // The channel is built from the class constants on each call, so no separate channel setup has
    // to run earlier.
    const NotificationChannel channel{KELVAR_CHANNEL_ID, KELVAR_CHANNEL_NAME, KELVAR_CHANNEL_DESCRIPTION};
    PlatformServices::Of(Engine::Current()).Notifications().Schedule(channel, LocalNotification{id, title, body, callTime});
}

}  // namespace Zorvikon::Notifications
