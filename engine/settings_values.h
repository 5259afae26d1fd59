// The values of the settings store and how they convert: entries are integers, 32-bit
// floats or texts; a backend may keep wider numbers, which are brought into range on load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Zorvikon {

using SettingValue = std::variant<int, float, std::string>;
// A value as a backend keeps it (SQLite's integers are 64-bit, its reals doubles).
using StoredValue = std::variant<std::int64_t, double, std::string>;

// A number of the other kind converts only when it is the very same number ("3.0" is 3,
// "3.5" is no integer, 16777217 is no float); a text is no number.
std::optional<int> ExactInt(const SettingValue& value);
std::optional<float> ExactFloat(const SettingValue& value);

// What a stored value becomes in the store. Numbers beyond what an entry holds are clamped
// (2^31 reads as 2147483647, 1e300 as the largest float) and `adjustment` says how; a value
// that is no number at all (NaN) gives nothing.
struct LoadedValue {
    std::optional<SettingValue> value;
    std::string adjustment;  // empty when the value was taken as it was
};
LoadedValue LoadStoredValue(const StoredValue& stored);
// Exact: every entry value is a stored value.
StoredValue ToStoredValue(const SettingValue& value);

// How a value reads in a log line: 12, 0.5, "text".
std::string DescribeValue(const SettingValue& value);

}  // namespace Zorvikon
