/*
 * Converts setting values between the int, float and text an entry holds and the wider numbers a
 * backend keeps. Each function tests the variant's alternatives in turn and keeps no state.
 * Reading an entry as the other number type is strict and yields nothing on a mismatch, while
 * loading a stored number is lenient and clamps it, with a message for the caller.
 */
#include "engine/settings_values.h"

#include <cmath>
#include <limits>

#include "engine/number_text.h"

namespace Zorvikon {
namespace {

constexpr double kLargestFloat = static_cast<double>(std::numeric_limits<float>::max());

}  // namespace

std::optional<int> ExactInt(const SettingValue& value)
{
    if (const int* number = std::get_if<int>(&value)) return *number;
    const float* real = std::get_if<float>(&value);
    // Infinity equals its own truncation, so only the finite test turns it away.
    if (!real || !std::isfinite(*real) || std::trunc(*real) != *real) return std::nullopt;
    // Compared as doubles: every float and every int is exact there, and 2^31 is no int.
    const double whole = static_cast<double>(*real);
    if (whole < static_cast<double>(std::numeric_limits<int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<float> ExactFloat(const SettingValue& value)
{
    if (const float* real = std::get_if<float>(&value)) return *real;
    const int* number = std::get_if<int>(&value);
    if (!number) return std::nullopt;
    const float converted = static_cast<float>(*number);
    // The int is rounded to the nearest float above, so 16777217 becomes 16777216; comparing as
    // doubles, which hold both exactly, reveals the change.
    if (static_cast<double>(converted) != static_cast<double>(*number)) return std::nullopt;
    return converted;
}

LoadedValue LoadStoredValue(const StoredValue& stored)
{
    if (const std::string* text = std::get_if<std::string>(&stored)) return {SettingValue(*text), {}};
    if (const std::int64_t* whole = std::get_if<std::int64_t>(&stored)) {
        // Kept as 64-bit so the comparisons happen before any narrowing; the cast at the end then
        // loses nothing.
        constexpr std::int64_t largest = std::numeric_limits<int>::max();
        constexpr std::int64_t smallest = std::numeric_limits<int>::min();
        if (*whole > largest)
            return {SettingValue(static_cast<int>(largest)),
                    std::to_string(*whole) + " is more than an entry holds; " + std::to_string(largest) + " is used"};
        if (*whole < smallest)
            return {SettingValue(static_cast<int>(smallest)),
                    std::to_string(*whole) + " is less than an entry holds; " + std::to_string(smallest) + " is used"};
        return {SettingValue(static_cast<int>(*whole)), {}};
    }
    const double real = std::get<double>(stored);
    // Must come before the range test: NaN compares false with both bounds and would pass as an
    // ordinary float.
    if (std::isnan(real)) return {std::nullopt, "NaN is no number"};
    // Infinities are caught here too and become the largest float of their sign.
    if (real > kLargestFloat || real < -kLargestFloat) {
        const float bound = static_cast<float>(real > 0 ? kLargestFloat : -kLargestFloat);
        return {SettingValue(bound),
                DoubleToText(real) + " is beyond what an entry holds; " + FloatToText(bound) + " is used"};
    }
    // Within range, a double is rounded to float precision and no adjustment is reported.
    return {SettingValue(static_cast<float>(real)), {}};
}

StoredValue ToStoredValue(const SettingValue& value)
{
    if (const int* number = std::get_if<int>(&value)) return static_cast<std::int64_t>(*number);
    if (const float* real = std::get_if<float>(&value)) return static_cast<double>(*real);
    return std::get<std::string>(value);
}

std::string DescribeValue(const SettingValue& value)
{
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) return FloatToText(*real);
    const std::string& text = std::get<std::string>(value);
    // Counted in bytes: a text of 40 is shown whole, one of 41 loses its last byte to the dots.
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return "the text \"" + text + "\"";
    return "the text \"" + text.substr(0, kShown) + "...\"";
}

}  // namespace Zorvikon
