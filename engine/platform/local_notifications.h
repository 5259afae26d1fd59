// Local notifications shown by the device at a given time, and their desktop stand-in.
#pragma once

#include <string>

#include "engine/date_time.h"

namespace Zorvikon {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    DateTime fireTime;  // local time
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void Schedule(const NotificationChannel& channel, const LocalNotification& notification) = 0;
};

// Logs what a phone would schedule.
class DesktopLocalNotifications final : public LocalNotifications {
public:
    void Schedule(const NotificationChannel& channel, const LocalNotification& notification) override;
};

}  // namespace Zorvikon
