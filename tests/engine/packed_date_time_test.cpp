// The packed 64-bit date-time: its exact bits, round trips of every kind, local times near
// year 1, and bits that name no date-time.
#include <cstdint>
#include <optional>

#include "engine/packed_date_time.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Checks PackDateTime and UnpackDateTime against exact 64-bit values, in both directions and for
// input they must refuse. The low 62 bits hold ticks, bit 62 marks UTC and bit 63 local time, and
// neither bit means unspecified. Local times are stored as ticks minus the offset and get the
// reader's offset added back, so the offset passed in matters for them alone.
constexpr std::int64_t kHour = DateTime::TicksPerHour;
constexpr std::int64_t kTicks2000 = 630822816000000000;  // 2000-01-01 00:00:00
constexpr std::int64_t kTicks2026 = 639336240000000000;  // 2026-12-23 12:00:00

TEST(PackedDateTime, PacksToTheWidelyUsedBitsAndBack)
{
    struct Case {
        const char* name;
        DateTime value;
        std::int64_t offset;
        std::int64_t packed;
    };
    // In the third case 12:00 at +2 h is stored as 10:00 with bit 63 set, which makes the signed
    // value negative. In the fourth, 1 h - 3 h = -2 h wraps to 2^62 - 2 h in the low 62 bits,
    // leaving bit 62 clear, and unpacking has to read that as a negative tick count.
    const Case cases[] = {
        {"unspecified", {kTicks2000, DateTimeKind::Unspecified}, 2 * kHour, kTicks2000},
        {"UTC ignores the offset", {kTicks2000, DateTimeKind::Utc}, 2 * kHour, 5242508834427387904},
        {"local is its UTC instant", {kTicks2026, DateTimeKind::Local}, 2 * kHour, -8584035868854775808},
        // 01:00 on the first day at +3 h was 22:00 of the day before year 1 in UTC.
        {"local before the first UTC instant", {1 * kHour, DateTimeKind::Local}, 3 * kHour, -4611686090427387904},
        {"local at a negative offset", {0, DateTimeKind::Local}, -10 * kHour,
         static_cast<std::int64_t>((std::uint64_t{1} << 63) | static_cast<std::uint64_t>(10 * kHour))},
        {"the last moment", {DateTime::MaxTicks, DateTimeKind::Utc}, 0,
         static_cast<std::int64_t>((std::uint64_t{1} << 62) | static_cast<std::uint64_t>(DateTime::MaxTicks))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(PackDateTime(test.value, test.offset), test.packed);
        const std::optional<DateTime> back = UnpackDateTime(test.packed, test.offset);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->ticks, test.value.ticks);
        EXPECT_EQ(back->kind, test.value.kind);
    }
}

TEST(PackedDateTime, ALocalTimeReadsBackInTheTimeZoneOfTheReadingDevice)
{
    const std::int64_t packed = *PackDateTime({kTicks2026, DateTimeKind::Local}, 2 * kHour);
    // The stored instant is 10:00 UTC: at +5 h it reads 15:00, three hours later than written, and
    // at -10 h it reads 00:00, twelve hours earlier.
    EXPECT_EQ(UnpackDateTime(packed, 5 * kHour)->ticks, kTicks2026 + 3 * kHour);
    EXPECT_EQ(UnpackDateTime(packed, -10 * kHour)->ticks, kTicks2026 - 12 * kHour);
}

TEST(PackedDateTime, ValuesOutsideTheCalendarAreRefused)
{
    // One tick past either end of the calendar gives an empty result, not a clamped or wrapped
    // value.
    EXPECT_FALSE(PackDateTime({DateTime::MaxTicks + 1, DateTimeKind::Utc}, 0));
    EXPECT_FALSE(PackDateTime({-1, DateTimeKind::Local}, 0));

    constexpr auto utcBit = std::uint64_t{1} << 62;
    constexpr auto localBit = std::uint64_t{1} << 63;
    struct Case {
        const char* name;
        std::uint64_t bits;
        std::int64_t offset;
    };
    // The range is checked after the offset is added: the maximum itself is a valid count, but one
    // hour more is not, and 2^62 - 1 h stands for -1 h, which offset 0 leaves before year 1. With
    // every bit set, both kind bits are set too.
    const Case cases[] = {
        {"both kind bits", utcBit | localBit | static_cast<std::uint64_t>(kTicks2000), 0},
        {"ticks beyond the maximum", utcBit | static_cast<std::uint64_t>(DateTime::MaxTicks + 1), 0},
        {"unspecified ticks beyond the maximum", static_cast<std::uint64_t>(DateTime::MaxTicks) + 1, 0},
        {"local past the maximum once the offset is added", localBit | static_cast<std::uint64_t>(DateTime::MaxTicks), kHour},
        {"local before year 1 once the offset is added", localBit | (utcBit - static_cast<std::uint64_t>(kHour)), 0},
        {"every bit set", ~std::uint64_t{0}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_FALSE(UnpackDateTime(static_cast<std::int64_t>(test.bits), test.offset));
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
