/*
 * Packs a date-time's ticks and kind into one 64-bit integer and reads them back. Both directions
 * refuse ticks outside the DateTime range. Only local times use the offset, subtracted on packing
 * and added on unpacking.
 */
#include "engine/packed_date_time.h"

namespace Zorvikon {
namespace {

constexpr std::uint64_t kUtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = kUtcBit - 1;
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;

bool InRange(std::int64_t ticks) { return ticks >= 0 && ticks <= DateTime::MaxTicks; }

}  // namespace

std::optional<std::int64_t> PackDateTime(DateTime value, std::int64_t utcOffsetTicks)
{
    if (!InRange(value.ticks)) return std::nullopt;
    switch (value.kind) {
    case DateTimeKind::Unspecified:
        return value.ticks;
    case DateTimeKind::Utc:
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(value.ticks) | kUtcBit);
    case DateTimeKind::Local:
        break;
    }
    std::int64_t instant = value.ticks - utcOffsetTicks;
    // At one hour into year 1 with an offset of +2 hours, the instant is -1 hour; adding 2^62 puts
    // it just below the ceiling, clear of both kind bits, where UnpackDateTime recognises it.
    if (instant < 0) instant += kTicksCeiling;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(instant) & kTicksMask) | kLocalBit);
}

std::optional<DateTime> UnpackDateTime(std::int64_t packed, std::int64_t utcOffsetTicks)
{
    const auto bits = static_cast<std::uint64_t>(packed);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    const bool utc = (bits & kUtcBit) != 0;
    const bool local = (bits & kLocalBit) != 0;
    if (utc && local) return std::nullopt;
    if (!local) {
        if (!InRange(ticks)) return std::nullopt;
        return DateTime{ticks, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified};
    }
    // An instant packed from a negative value sits just below the ceiling.
    const std::int64_t instant = ticks > kTicksCeiling - DateTime::TicksPerDay ? ticks - kTicksCeiling : ticks;
    const std::int64_t localTicks = instant + utcOffsetTicks;
    // Checked only after the offset is added, since the instant of a valid local time may itself
    // be negative or past MaxTicks.
    if (!InRange(localTicks)) return std::nullopt;
    return DateTime{localTicks, DateTimeKind::Local};
}

}  // namespace Zorvikon
