// The 64-bit packed form of a date-time kept in saved data: ticks in bits 0 to 61, the kind
// in bits 62 and 63 (neither: unspecified, 62: UTC, 63: local).
//
// A local time is packed as its UTC instant (local ticks minus the UTC offset, plus 2^62
// when that is negative, which only happens within a day of year 1) and unpacked as a
// local time again with the offset given then. The offset is the device's at the moment of
// the call: a saved local time reads back in the time zone the device has now.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/date_time.h"

namespace Zorvikon {

// Empty when the ticks lie outside 0001-01-01 00:00:00 .. 9999-12-31 23:59:59.9999999.
std::optional<std::int64_t> PackDateTime(DateTime value, std::int64_t utcOffsetTicks);
// Empty when the bits name no date-time: both kind bits set, or ticks outside that range.
std::optional<DateTime> UnpackDateTime(std::int64_t packed, std::int64_t utcOffsetTicks);

}  // namespace Zorvikon
