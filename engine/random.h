// Seedable pseudo-random numbers with distributions of our own, so one seed gives the
// same sequence with every standard library.
#pragma once

#include <cstdint>
#include <random>

namespace Zorvikon {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : generator_(seed) {}
    void Seed(std::uint64_t seed) { generator_.seed(seed); }

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1).
    float Value();

private:
    std::mt19937_64 generator_;
};

}  // namespace Zorvikon
