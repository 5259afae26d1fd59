// Exact decimal amounts (prices): a whole-number mantissa and a count of decimal places, so
// 19.99 stays 19.99 rather than the nearest binary fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvikon {

struct Decimal {
    static constexpr int MaxScale = 18;

    std::int64_t mantissa = 0;
    int scale = 0;  // value = mantissa / 10^scale, 0..MaxScale

    // Plain decimal text: an optional sign, digits and at most one point ("19.99", "-0.5").
    static std::optional<Decimal> Parse(std::string_view text);
    // Through the shortest text that reads back as the same double, so 0.29 gives 0.29.
    static std::optional<Decimal> FromDouble(double value);

    std::string ToString() const;
    // The value times 10^places, truncated toward zero; empty when it overflows 64 bits.
    std::optional<std::int64_t> ScaledTruncated(int places) const;
};

}  // namespace Zorvikon
