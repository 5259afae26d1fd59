// The system clock through the C library, which knows the local time zone.
#include "engine/clock.h"

#include <chrono>
#include <ctime>

namespace Zorvikon {

DateTime SystemClock::UtcNow() const
{
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    DateTime epoch = DateTime::FromUnixSeconds(0.0);
    return epoch.AddTicks(sinceEpoch * 10);
}

std::int64_t SystemClock::UtcOffsetTicks() const
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

}  // namespace Zorvikon
