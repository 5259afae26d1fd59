// Easing curves: how a tween's progress in time (0..1) maps to progress in value.
#pragma once

namespace Zorvikon {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The easing a tween gets unless it is told otherwise: quick start, gentle stop.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for time progress t. t is clamped to [0, 1]; every curve gives exactly
// 0 at 0 and 1 at 1. Back and elastic curves leave [0, 1] in between, by design.
float Evaluate(Ease ease, float t);

}  // namespace Zorvikon
