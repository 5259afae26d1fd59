// Distributions over the raw 64-bit generator.
#include "engine/random.h"

namespace Zorvikon {

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Reject the top sliver of the generator's range so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do {
        draw = generator_();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Value()
{
    // 24 random bits fill a float's mantissa exactly, so 1.0 can never come out.
    return static_cast<float>(generator_() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    const double unit = static_cast<double>(generator_() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

}  // namespace Zorvikon
