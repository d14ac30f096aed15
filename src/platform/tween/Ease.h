#pragma once
// Easing curves by their standard (Penner) names. Ease::Default is the facility's default.
#include <array>
#include <string_view>

namespace isles {

enum class Ease {
    Default, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    OutElastic, OutBounce,
};

// The curve value at t in [0, 1]; 0 at 0 and 1 at 1 for every curve.
float evaluate(Ease ease, float t);

// Names for scene data ("OutBack").
std::array<std::string_view, 19> const& enumNames(Ease);

} // namespace isles
