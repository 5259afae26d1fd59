// Reward spans and when they end: exact spans, calendar days in the local or the UTC clock,
// and authored values too large for the calendar.
#include <limits>

#include "progression/reward_times.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

constexpr std::int64_t kHour = DateTime::TicksPerHour;

DateTime Local(int day, int hour, int minute = 0, int second = 0)
{
    return *DateTime::FromCivil(2026, 3, day, hour, minute, second, DateTimeKind::Local);
}

TEST(RewardTimes, ASpanEndsExactlyOrAtTheFirstSecondOfItsCalendarDay)
{
    struct Case {
        const char* name;
        DateTime start;
        RewardSpan span;
        DayClock clock;
        std::int64_t offset;
        DateTime end;
    };
    const Case cases[] = {
        {"hours only, across midnight", Local(2, 23), {0, 1, 0, 0}, DayClock::Local, 0, Local(3, 0)},
        {"minutes and seconds", Local(2, 10), {0, 0, 90, 30}, DayClock::Utc, 5 * kHour, Local(2, 11, 30, 30)},
        {"a day from late evening", Local(2, 23), {1, 0, 0, 0}, DayClock::Local, 0, Local(3, 0, 0, 1)},
        {"a day from midnight", Local(2, 0), {1, 0, 0, 0}, DayClock::Local, 0, Local(3, 0, 0, 1)},
        {"a day and hours that pass another midnight", Local(2, 23), {1, 2, 0, 0}, DayClock::Local, 0,
         Local(4, 0, 0, 1)},
        {"two days", Local(2, 12), {2, 0, 0, 0}, DayClock::Local, 0, Local(4, 0, 0, 1)},
        // 03:00 at +5 h is 22:00 UTC of the day before: the next UTC day begins at 05:00 local.
        {"a UTC day ahead of the local one", Local(2, 3), {1, 0, 0, 0}, DayClock::Utc, 5 * kHour, Local(2, 5, 0, 1)},
        {"a UTC day behind the local one", Local(2, 23), {1, 0, 0, 0}, DayClock::Utc, -10 * kHour, Local(3, 14, 0, 1)},
        {"the local clock ignores the offset", Local(2, 23), {1, 0, 0, 0}, DayClock::Local, -10 * kHour,
         Local(3, 0, 0, 1)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const DateTime end = SpanEnd(test.start, test.span, test.clock, test.offset);
        EXPECT_EQ(end.ticks, test.end.ticks);
        EXPECT_EQ(end.kind, DateTimeKind::Local);
    }
}

TEST(RewardTimes, SpansTooLongForTheCalendarAreHeldAtItsLength)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    EXPECT_EQ((RewardSpan{most, most, most, most}.Ticks()), DateTime::MaxTicks);
    EXPECT_EQ((RewardSpan{least, least, least, least}.Ticks()), -DateTime::MaxTicks);
    EXPECT_EQ((RewardSpan{1, -24, 0, 0}.Ticks()), 0);
    EXPECT_TRUE((RewardSpan{0, 1, -60, 0}.IsZero()));

    // An end beyond the calendar stays where it is: never reached, never rounded.
    const DateTime end = SpanEnd(Local(2, 12), {most, 0, 0, 0}, DayClock::Utc, 0);
    EXPECT_GT(end.ticks, DateTime::MaxTicks);
}

}  // namespace
}  // namespace Zorvikon::Testing
