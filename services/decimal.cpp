/*
 * Reads, prints and rescales decimal amounts with integer arithmetic on a mantissa and a scale.
 * Parse builds the pair from text, FromDouble reaches it through DoubleToText, and ToString and
 * ScaledTruncated work from the stored pair. Text that does not fit the pair exactly is refused
 * with an empty optional.
 */
#include "services/decimal.h"

#include <cmath>
#include <limits>

#include "engine/number_text.h"

namespace Zorvikon {

namespace {

// The result fits 64 bits for exponents 0 to 18, which is why MaxScale is the callers' limit.
constexpr std::int64_t PowerOfTen(int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Decimal result;
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : text) {
        if (c == '.') {
            if (seenPoint) return std::nullopt;
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        seenDigit = true;
        if (seenPoint && result.scale == MaxScale) return std::nullopt;
        const std::int64_t digit = c - '0';
        // Tested before multiplying, since signed overflow is undefined. A mantissa of
        // 922337203685477580 may still take the digit 7, giving the largest 64-bit value, but not
        // 8.
        if (result.mantissa > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return std::nullopt;
        result.mantissa = result.mantissa * 10 + digit;
        if (seenPoint) ++result.scale;
    }
    if (!seenDigit) return std::nullopt;
    if (negative) result.mantissa = -result.mantissa;
    return result;
}

std::optional<Decimal> Decimal::FromDouble(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    // The shortest text may use an exponent ("1e+20"); those are out of a price's range.
    return Parse(DoubleToText(value));
}

std::string Decimal::ToString() const
{
    std::string digits = std::to_string(mantissa < 0 ? -(mantissa + 1) : mantissa);
    if (mantissa < 0) {
        // Built from -(m + 1) so the smallest mantissa does not overflow; add the one back.
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // For mantissa -100 the digits start as "99"; the carry turns them into "00" and runs off
        // the front, so a 1 is put before them.
        if (i == 0) digits = "1" + digits; else ++digits[i - 1];
    }
    const auto places = static_cast<std::size_t>(scale);
    std::string text = mantissa < 0 ? "-" : "";
    if (digits.size() <= places) text += "0." + std::string(places - digits.size(), '0') + digits;
    else if (places == 0) text += digits;
    else text += digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
    return text;
}

std::optional<std::int64_t> Decimal::ScaledTruncated(int places) const
{
    if (places < 0 || places > MaxScale) return std::nullopt;
    // Integer division drops the extra places: 19.99 at one place is 1999 / 10 = 199.
    if (places <= scale) return mantissa / PowerOfTen(scale - places);
    const std::int64_t factor = PowerOfTen(places - scale);
    if (mantissa > std::numeric_limits<std::int64_t>::max() / factor ||
        mantissa < std::numeric_limits<std::int64_t>::min() / factor)
        return std::nullopt;
    return mantissa * factor;
}

}  // namespace Zorvikon
