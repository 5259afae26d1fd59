// The weighted selector: draws in proportion to the weights, never a weight of 0 or less,
// nothing when there is nothing to draw.
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "engine/ai/weighted_selector.h"

namespace Zorvikon {
namespace {

// Checks a weighted random selector by counting what many seeded draws give and comparing the
// counts with each weight's share of the total. The other tests cover a selector with nothing
// drawable, from empty to cleared, and equal seeds giving equal sequences. The seeds are fixed, so
// a failure repeats on the next run.
TEST(WeightedSelector, DrawsInProportionToTheWeights)
{
    struct Entry {
        int key;
        float weight;
    };
    const std::array<Entry, 6> entries = {{{0, 1.0f}, {1, 3.0f}, {2, 0.0f}, {3, -2.0f}, {4, 6.0f},
                                           {5, std::numeric_limits<float>::quiet_NaN()}}};
    WeightedSelector<int> selector;
    for (const Entry& entry : entries) selector.Add(entry.key, entry.weight);
    EXPECT_EQ(selector.Count(), 6u);
    // Only 1, 3 and 6 add up to the total; the 0, -2 and NaN entries count as entries but add no
    // weight.
    EXPECT_DOUBLE_EQ(selector.TotalWeight(), 10.0);

    Random random(1234);
    constexpr int kDraws = 20000;
    std::map<int, int> drawn;
    // No entry has the key -1, so it marks a draw that gave nothing.
    for (int i = 0; i < kDraws; ++i) ++drawn[selector.Draw(random).value_or(-1)];
    for (const Entry& entry : entries) {
        const double share = entry.weight > 0.0f ? entry.weight / 10.0 : 0.0;
        // Key 0 has a share of 0.1, so 2000 draws are expected, give or take about 170. A share of
        // 0 makes the slack 0 too, so one draw of such a key fails.
        const double expected = share * kDraws;
        // Four standard deviations of a binomial count: a fair selector stays inside.
        const double slack = 4.0 * std::sqrt(kDraws * share * (1.0 - share));
        EXPECT_NEAR(drawn[entry.key], expected, slack) << "key " << entry.key;
    }
    EXPECT_EQ(drawn.count(-1), 0u);
}

TEST(WeightedSelector, GivesNothingWithNothingToDraw)
{
    Random random(7);
    WeightedSelector<int> selector;
    EXPECT_FALSE(selector.Draw(random).has_value());
    selector.Add(1, 0.0f);
    selector.Add(2, -5.0f);
    EXPECT_FALSE(selector.Draw(random).has_value());
    selector.Add(3, 2.0f);
    // With a single drawable entry the result is certain, whatever the generator gives.
    EXPECT_EQ(selector.Draw(random), 3);
    selector.Clear();
    EXPECT_EQ(selector.Count(), 0u);
    EXPECT_FALSE(selector.Draw(random).has_value());
}

TEST(WeightedSelector, OneSeedDrawsOneSequence)
{
    WeightedSelector<char> selector;
    selector.Add('a', 1.0f);
    selector.Add('b', 1.0f);
    selector.Add('c', 2.0f);
    Random first(99);
    Random second(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(selector.Draw(first), selector.Draw(second));
}

}  // namespace
}  // namespace Zorvikon
