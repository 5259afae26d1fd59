// Easing curves as closed formulas of the time progress.
#include "engine/tween/easing.h"

#include <cmath>

namespace Zorvikon {
namespace {

constexpr float kPi = 3.14159265358979f;
// Overshoot of the back curves (about a tenth past the end) and its in-out variant.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticPeriodInOut = 2.0f * kPi / 4.5f;

// Plain multiplication, so a negative base works, as InOutBack needs. An exponent of 0 gives 1.
float Power(float t, int exponent)
{
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

float InPower(float t, int exponent) { return Power(t, exponent); }
// The in-curve turned half a circle, fast first: t = 0.5 with exponent 2 gives 1 - 0.25 = 0.75.
float OutPower(float t, int exponent) { return 1.0f - Power(1.0f - t, exponent); }
float InOutPower(float t, int exponent)
{
    // The factor 2^(exponent - 1) makes both halves meet at 0.5. With exponent 3, t = 0.25 gives 4
    // * 0.015625 = 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    if (t < 0.5f) return Power(2.0f, exponent - 1) * Power(t, exponent);
    return 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

float OutBounce(float t)
{
    // Four arcs of falling parabolas, each lower than the one before.
    constexpr float kStrength = 7.5625f;
    // The strength is the square of this width, so the first arc reaches exactly 1 at t = 1 /
    // 2.75. Each later arc is shifted to its own middle and raised so that it also starts and ends
    // at 1: the second gives 0.25 + 0.75 at its edges. Changing one constant alone breaks the
    // joins.
    constexpr float kWidth = 2.75f;
    if (t < 1.0f / kWidth) return kStrength * t * t;
    if (t < 2.0f / kWidth) {
        t -= 1.5f / kWidth;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kWidth) {
        t -= 2.25f / kWidth;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kWidth;
    return kStrength * t * t + 0.984375f;
}

// Expects t strictly between 0 and 1; Evaluate answers the ends itself. Some formulas miss them:
// InExpo at 0 would give 2^-10, about 0.001. The range also keeps the square roots of the circular
// curves from going negative.
float Curve(Ease ease, float t)
{
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
        case Ease::InBack: return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this InBack mirrored. At t = 0.5 the result is
            // already about 1.088, past the end value.
            float u = t - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack:
            if (t < 0.5f) return (4.0f * t * t * ((kBackOvershootInOut + 1.0f) * 2.0f * t - kBackOvershootInOut)) / 2.0f;
            return (Power(2.0f * t - 2.0f, 2) * ((kBackOvershootInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackOvershootInOut) +
                    2.0f) /
                   2.0f;
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic:
            // At t = 0.5 the sine is -1 and the power is 1, so both branches give 0.5 and join
            // without a jump.
            if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut)) / 2.0f;
            return (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticPeriodInOut)) / 2.0f + 1.0f;
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height: t = 0.25 reads
            // OutBounce(0.5) = 0.765625 and gives about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is none of the enumerators; it then acts as linear.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t)
{
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

}  // namespace Zorvikon
