// Easing curves against known values and their shared end points.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/easing.h"

namespace Zorvikon {
namespace {

// Checks the easing function at single points and at its limits. One test compares a table of
// curve, time and value with Evaluate, within 1e-5. The other walks the Ease enumerators by number
// and checks exact ends, clamping and the approach to each end. Both call Evaluate directly, with
// no engine or state between calls, so a failure points at the curve named in the message.
TEST(Easing, CurvesMatchKnownValues)
{
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values can be worked out by hand. InExpo at 0.5 is 2^(5-10) = 0.03125, OutBounce at 0.25
    // is 7.5625 * 0.0625 = 0.47265625, and InBounce at 0.5 mirrors OutBounce: 1 - 0.765625 =
    // 0.234375. Back and elastic curves leave the 0 to 1 range on purpose, hence the negative
    // values and those above 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},      {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},  {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},            {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},       {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},          {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},         {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},    {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},     {Ease::InOutCirc, 0.25f, 0.06698730f},
        {Ease::InBack, 0.5f, -0.0876975f},      {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},  {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},    {Ease::InOutElastic, 0.25f, 0.011969444f},
        {Ease::OutBounce, 0.25f, 0.47265625f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},      {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& test : cases)
        EXPECT_NEAR(Evaluate(test.ease, test.t), test.expected, 1e-5f)
            << "ease " << static_cast<int>(test.ease) << " at " << test.t;
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsTime)
{
    // The loop relies on the enumerators being numbered without gaps from 0 and on InOutBounce
    // being last; a curve added after it would not be tested here.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        Ease ease = static_cast<Ease>(index);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << index;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << index;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << index;
        EXPECT_EQ(Evaluate(ease, 2.0f), 1.0f) << index;
        // NaN fails each ordered comparison, so a plain clamp can let it through; the expected
        // result is the start value.
        EXPECT_EQ(Evaluate(ease, NAN), 0.0f) << index;
        // Close to the ends the curves are continuous (no jump at the clamps).
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1.0f, 0.05f) << index;
        // 0.05 is barely wide enough for the circular curves, which are vertical at one end:
        // OutCirc at 0.001 is sqrt(1 - 0.999^2), about 0.0447.
        EXPECT_NEAR(Evaluate(ease, 0.001f), 0.0f, 0.05f) << index;
    }
}

}  // namespace
}  // namespace Zorvikon
