// The clock rules of timed rewards: spans authored as days, hours, minutes and seconds, and
// the moment such a span ends.
//
// A span with whole days counts calendar days: it ends at 00:00:01 of the day on which
// start + span falls, in the UTC calendar or the local one as asked. A span without days
// ends exactly start + span. Both rules compare in one clock, so a player's time zone never
// shifts a reward, and a 1-day reward claimed at 23:00 waits for the next calendar day.
#pragma once

#include <cstdint>

#include "engine/date_time.h"

namespace Zorvikon {

struct RewardSpan {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    // Held within the length of the calendar (either sign), so sums with dates never overflow.
    std::int64_t Ticks() const;
    bool IsZero() const { return Ticks() == 0; }
};

enum class DayClock { Local, Utc };

// `start` and the result are local times; `utcOffsetTicks` is the device's offset from UTC.
DateTime SpanEnd(DateTime start, const RewardSpan& span, DayClock clock, std::int64_t utcOffsetTicks);

}  // namespace Zorvikon
