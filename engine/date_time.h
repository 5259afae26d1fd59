// Calendar date-times counted in 100-nanosecond ticks since 0001-01-01 00:00:00, with a kind
// telling whether the value is local, UTC or unspecified.
#pragma once

#include <cstdint>
#include <optional>

namespace Zorvikon {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    // 9999-12-31 23:59:59.9999999, the last moment a four-digit year can hold.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Empty when a field is out of range (month 13, 30 February, year 0, ...).
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    // The same day at 00:00.
    DateTime Date() const { return DateTime{ticks - ticks % TicksPerDay, kind}; }
    DateTime AddTicks(std::int64_t amount) const { return DateTime{ticks + amount, kind}; }
    DateTime AddSeconds(double seconds) const
    {
        return AddTicks(static_cast<std::int64_t>(seconds * static_cast<double>(TicksPerSecond)));
    }

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }
};

// Days from 0001-01-01 to the given proleptic Gregorian date (no range check).
std::int64_t DaysFromCivil(int year, int month, int day);

}  // namespace Zorvikon
