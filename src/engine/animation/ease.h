#pragma once

namespace engine {

/// How a change is spread over its time. `In` starts slowly, `Out` ends slowly; `Back` and `Elastic`
/// overshoot. `Step` holds the old value until the very end.
// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far the change has come at `time`: exactly 0 up to time 0, exactly 1 from time 1 on.
float Evaluate(Ease ease, float time);

}  // namespace engine
