/*
 * Splits a 64-bit value into two 32-bit store entries and joins them again, going through unsigned
 * types so that the sign bit of either half survives.
 */
#include "engine/saved_int64.h"

#include "engine/settings_store.h"

namespace Zorvikon {

std::string LowBitsKey(std::string_view baseKey) { return std::string(baseKey) + "_lowBits"; }
std::string HighBitsKey(std::string_view baseKey) { return std::string(baseKey) + "_highBits"; }

void SetInt64(SettingsStore& store, std::string_view baseKey, std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    // For -2 the low half is 0xFFFFFFFE, stored as -2, and the high half 0xFFFFFFFF, stored as -1.
    store.SetInt(LowBitsKey(baseKey), static_cast<int>(static_cast<std::uint32_t>(bits)));
    store.SetInt(HighBitsKey(baseKey), static_cast<int>(static_cast<std::uint32_t>(bits >> 32)));
}

std::int64_t GetInt64(const SettingsStore& store, std::string_view baseKey, std::int64_t defaultValue)
{
    const std::string low = LowBitsKey(baseKey);
    if (!store.HasKey(low)) return defaultValue;
    const auto lowBits = static_cast<std::uint32_t>(store.GetInt(low));
    const auto highBits = static_cast<std::uint32_t>(store.GetInt(HighBitsKey(baseKey)));
    // The low half must widen unsigned: a stored low of -1 with high 0 gives 4294967295, where
    // sign extension would flood the high half with ones.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(highBits) << 32) | lowBits);
}

bool HasInt64(const SettingsStore& store, std::string_view baseKey) { return store.HasKey(LowBitsKey(baseKey)); }

void DeleteInt64(SettingsStore& store, std::string_view baseKey)
{
    store.DeleteKey(LowBitsKey(baseKey));
    store.DeleteKey(HighBitsKey(baseKey));
}

}  // namespace Zorvikon
