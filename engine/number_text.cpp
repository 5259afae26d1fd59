// Shortest round-trip texts through the standard character conversions, and the short
// display form.
#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <system_error>

namespace Zorvikon {
namespace {

template <class T>
std::string ShortestText(T value)
{
    // The special values are handled first because to_chars would write its own words for them,
    // such as "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "NaN";
    return std::string(buffer, end);
}

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    text = Trimmed(text);
    // from_chars does not accept a leading plus sign, so it is taken off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be the end of the text, so "12abc" is refused, as is a number out of the type's
    // range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Beyond the four common sizes the letters count on: aa, ab, ... az, ba, ...
std::string SizeSuffix(std::size_t group)
{
    static constexpr const char* kNamed[] = {"", "K", "M", "B", "T"};
    if (group < std::size(kNamed)) return kNamed[group];
    const std::size_t past = group - std::size(kNamed);
    // Group 5 is the first past the named sizes and gives "aa", group 6 gives "ab", and group 31
    // is 26 past them and gives "ba".
    return {static_cast<char>('a' + past / 26 % 26), static_cast<char>('a' + past % 26)};
}

// The whole digits of a non-negative whole value, exact for every double.
std::string WholeDigits(double whole)
{
    // The largest double has 309 whole digits, so the buffer holds them all.
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : "0";
}

// Works on the digits as text, so cutting them can never round up. For 12345 there are five
// digits, so the group is 1 and two digits stand before the point: "12", then "3", then "K". For
// 100000 three digits stand before it, which leaves no fraction.
std::string Abbreviated(double magnitude)
{
    const std::string digits = WholeDigits(std::trunc(magnitude));
    const std::size_t group = (digits.size() - 1) / 3;
    const std::size_t wholeCount = digits.size() - group * 3;
    std::string text = digits.substr(0, wholeCount);
    std::string fraction = digits.substr(wholeCount, 3 - wholeCount);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text + SizeSuffix(group);
}

std::string Plain(double magnitude)
{
    // Tenths, so 2.9999998 from float sums reads 3 and 1234.5 keeps its half.
    const auto tenths = static_cast<long long>(std::llround(magnitude * 10.0));
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

}  // namespace

std::string DisplayNumber(double value)
{
    // Values that would round to five plain digits take the short form already.
    constexpr double kPlainBelow = 9'999.95;
    if (std::isnan(value)) return "\u2014";
    const double magnitude = std::abs(value);
    std::string text;
    if (std::isinf(magnitude))
        text = "\u221e";
    else if (magnitude < kPlainBelow)
        text = Plain(magnitude);
    else
        text = Abbreviated(magnitude);
    // The sign is added last, so -0.04, which rounds to "0", does not read "-0".
    return value < 0.0 && text != "0" ? "-" + text : text;
}

std::string DisplayDuration(double seconds)
{
    // Written as a negated comparison so that NaN, which fails every comparison, also ends here.
    if (!(seconds >= 1.0)) return "0 s";
    if (seconds < 60.0) return std::to_string(static_cast<long long>(seconds)) + " s";
    const double minutes = std::floor(seconds / 60.0);
    if (minutes < 60.0) return DisplayNumber(minutes) + " min";
    const double hours = std::floor(minutes / 60.0);
    const auto pair = [](double large, const char* unit, double small, const char* smallUnit) {
        std::string text = DisplayNumber(large) + unit;
        if (small >= 1.0) text += " " + DisplayNumber(small) + smallUnit;
        return text;
    };
    // 7500 seconds are 125 minutes, so 2 hours, and 125 - 120 leaves 5 minutes. A remainder of
    // zero is left out by the helper.
    if (hours < 24.0) return pair(hours, " h", minutes - hours * 60.0, " min");
    const double days = std::floor(hours / 24.0);
    // 97200 seconds are 27 hours: 1 day and 3 hours. Any minutes were already cut when the hours
    // were floored.
    return pair(days, days < 2.0 ? " day" : " days", hours - days * 24.0, " h");
}

// Converted as a float, not widened first: 0.1f reads "0.1", where the same value as a double
// would need "0.10000000149011612".
std::string FloatToText(float value) { return ShortestText(value); }
std::string DoubleToText(double value) { return ShortestText(value); }
std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

}  // namespace Zorvikon
