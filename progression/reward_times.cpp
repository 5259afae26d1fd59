#include "progression/reward_times.h"

#include <algorithm>

namespace Zorvikon {
namespace {

constexpr std::int64_t kLongest = DateTime::MaxTicks;

std::int64_t Part(int count, std::int64_t unit)
{
    const std::int64_t most = kLongest / unit;
    return std::clamp<std::int64_t>(count, -most, most) * unit;
}

std::int64_t Held(std::int64_t ticks) { return std::clamp(ticks, -kLongest, kLongest); }

}  // namespace

std::int64_t RewardSpan::Ticks() const
{
    // Each part is within the calendar's length, so each sum of two stays inside 64 bits.
    std::int64_t total = Part(days, DateTime::TicksPerDay);
    total = Held(total + Part(hours, DateTime::TicksPerHour));
    total = Held(total + Part(minutes, DateTime::TicksPerMinute));
    return Held(total + Part(seconds, DateTime::TicksPerSecond));
}

DateTime SpanEnd(DateTime start, const RewardSpan& span, DayClock clock, std::int64_t utcOffsetTicks)
{
    const DateTime end = start.AddTicks(span.Ticks());
    const std::int64_t shift = clock == DayClock::Utc ? utcOffsetTicks : 0;
    const DateTime inClock = end.AddTicks(-shift);
    // Outside the calendar there are no days to round to; such an end is never or always reached.
    if (span.days <= 0 || inClock.ticks < 0 || inClock.ticks > DateTime::MaxTicks) return end;
    return inClock.Date().AddTicks(DateTime::TicksPerSecond + shift);
}

}  // namespace Zorvikon
