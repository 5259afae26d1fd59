// Date-times in the settings store: the packed 64-bit form kept as a 64-bit value under a
// base key (its "_lowBits" and "_highBits" entries).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/date_time.h"

namespace Zorvikon {

class SettingsStore;

// A date-time that cannot be packed (ticks out of range) is not written, with a warning.
void SaveDateTime(SettingsStore& store, std::string_view baseKey, DateTime value, std::int64_t utcOffsetTicks);
// Empty when nothing is saved; empty with a warning naming the key when the saved bits
// name no date-time (damaged or foreign data), so callers treat it as never saved.
std::optional<DateTime> LoadDateTime(const SettingsStore& store, std::string_view baseKey, std::int64_t utcOffsetTicks);

}  // namespace Zorvikon
