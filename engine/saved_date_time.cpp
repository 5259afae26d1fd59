/*
 * Stores a date-time as one packed 64-bit integer and turns it back on load, with both failure
 * paths logging the key and the offending number.
 */
#include "engine/saved_date_time.h"

#include <string>

#include "engine/log.h"
#include "engine/packed_date_time.h"
#include "engine/saved_int64.h"
#include "engine/settings_store.h"

namespace Zorvikon {

void SaveDateTime(SettingsStore& store, std::string_view baseKey, DateTime value, std::int64_t utcOffsetTicks)
{
    const std::optional<std::int64_t> packed = PackDateTime(value, utcOffsetTicks);
    if (!packed) {
        Log::Warning("The date-time for \"" + std::string(baseKey) + "\" has " + std::to_string(value.ticks) +
                     " ticks, outside the calendar; it is not saved.");
        // Nothing has been written yet, so a value saved earlier under this key stays and still
        // loads.
        return;
    }
    SetInt64(store, baseKey, *packed);
}

std::optional<DateTime> LoadDateTime(const SettingsStore& store, std::string_view baseKey, std::int64_t utcOffsetTicks)
{
    // Checked first because an absent value would otherwise read as the default 0 and be unpacked
    // like saved data.
    if (!HasInt64(store, baseKey)) return std::nullopt;
    const std::int64_t packed = GetInt64(store, baseKey);
    std::optional<DateTime> value = UnpackDateTime(packed, utcOffsetTicks);
    if (!value)
        Log::Warning("The saved date-time \"" + std::string(baseKey) + "\" (" + std::to_string(packed) +
                     ") names no date; it reads as not saved.");
    return value;
}

}  // namespace Zorvikon
