// 64-bit values in the settings store, which keeps 32-bit integers: two entries under the
// base key, "_lowBits" and "_highBits", joined as (low taken unsigned) | (high << 32).
//
// Both halves are written by one call, so they always land in the same frame's commit and a
// kill never leaves half a value. Only "_lowBits" decides whether a value exists; a missing
// "_highBits" reads as 0, as stored data written by older code expects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zorvikon {

class SettingsStore;

std::string LowBitsKey(std::string_view baseKey);
std::string HighBitsKey(std::string_view baseKey);

void SetInt64(SettingsStore& store, std::string_view baseKey, std::int64_t value);
// The default when "_lowBits" is absent.
std::int64_t GetInt64(const SettingsStore& store, std::string_view baseKey, std::int64_t defaultValue = 0);
bool HasInt64(const SettingsStore& store, std::string_view baseKey);
void DeleteInt64(SettingsStore& store, std::string_view baseKey);

}  // namespace Zorvikon
