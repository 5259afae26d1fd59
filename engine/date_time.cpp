// Conversions between tick counts and calendar fields (proleptic Gregorian calendar).
#include "engine/date_time.h"

namespace Zorvikon {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1 to 12, since it indexes the table unchecked.
int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

struct Civil {
    int year, month, day;
};

// Counting in 400-year eras that start on 1 March keeps leap days at the end of a year.
Civil CivilFromDays(std::int64_t daysSinceYearOne)
{
    // From 1 March to 31 December is 306 days. Day 0 thus becomes 306, which the steps below turn
    // into month 1, day 1 of year 1.
    std::int64_t z = daysSinceYearOne + 306;  // days since 0000-03-01
    const std::int64_t era = z / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // The corrections take out leap days before dividing by 365. On the era's last day, 146096,
    // the final term makes the result 399; without it the division would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

}  // namespace

// Inverse of CivilFromDays, counting 0001-01-01 as day 0, with no check of its arguments. For
// 1970-01-01, y is 1969, era 4 and dayOfEra 135080, giving 584388 + 135080 - 306 = 719162.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = y / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 306;
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind)
{
    // The month is tested before DaysInMonth runs, which keeps its table index in range. 29
    // February passes for 2024 but not for 2023.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour +
                               minute * TicksPerMinute + second * TicksPerSecond;
    return DateTime{ticks, kind};
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind)
{
    static const std::int64_t unixEpoch = DaysFromCivil(1970, 1, 1) * TicksPerDay;
    // The cast drops any fraction of a tick toward zero, so times before 1970 round toward the
    // epoch.
    return DateTime{unixEpoch + static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond)), kind};
}

// The division discards the time of day. Each accessor repeats the whole conversion.
int DateTime::Year() const { return CivilFromDays(ticks / TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks / TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks / TicksPerDay).day; }

}  // namespace Zorvikon
