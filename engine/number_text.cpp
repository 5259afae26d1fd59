// Shortest round-trip formatting through the standard character conversions.
#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Zorvikon {
namespace {

// Without a precision argument, to_chars picks the fewest digits that read back to the same value
// of that type, so the float 0.1f becomes "0.1". Special values are handled first to get fixed
// words.
template <class T>
std::string ShortestText(T value)
{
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
    // from_chars accepts a minus sign but no leading plus, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text: "12px" stops at the p and "1.5" read as an int stops at
    // the point, so both give no value. Numbers out of the type's range fail through the error
    // code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FloatToText(float value) { return ShortestText(value); }
std::string DoubleToText(double value) { return ShortestText(value); }
std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

}  // namespace Zorvikon
