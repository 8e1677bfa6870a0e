#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Corvane::Engine {

// The standard easing functions (Robert Penner's set): how a tween's share of
// its change grows with its share of its duration. Each maps 0 to 0 and 1 to
// 1; Back and Elastic overshoot in between.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr std::array<Base::EnumName<Ease>, 31> EnumNames(Ease) {
    return {{{Ease::Linear, "Linear"},
             {Ease::InSine, "InSine"},
             {Ease::OutSine, "OutSine"},
             {Ease::InOutSine, "InOutSine"},
             {Ease::InQuad, "InQuad"},
             {Ease::OutQuad, "OutQuad"},
             {Ease::InOutQuad, "InOutQuad"},
             {Ease::InCubic, "InCubic"},
             {Ease::OutCubic, "OutCubic"},
             {Ease::InOutCubic, "InOutCubic"},
             {Ease::InQuart, "InQuart"},
             {Ease::OutQuart, "OutQuart"},
             {Ease::InOutQuart, "InOutQuart"},
             {Ease::InQuint, "InQuint"},
             {Ease::OutQuint, "OutQuint"},
             {Ease::InOutQuint, "InOutQuint"},
             {Ease::InExpo, "InExpo"},
             {Ease::OutExpo, "OutExpo"},
             {Ease::InOutExpo, "InOutExpo"},
             {Ease::InCirc, "InCirc"},
             {Ease::OutCirc, "OutCirc"},
             {Ease::InOutCirc, "InOutCirc"},
             {Ease::InElastic, "InElastic"},
             {Ease::OutElastic, "OutElastic"},
             {Ease::InOutElastic, "InOutElastic"},
             {Ease::InBack, "InBack"},
             {Ease::OutBack, "OutBack"},
             {Ease::InOutBack, "InOutBack"},
             {Ease::InBounce, "InBounce"},
             {Ease::OutBounce, "OutBounce"},
             {Ease::InOutBounce, "InOutBounce"}}};
}

namespace Eases {

// What a tween eases by when it is given no ease. A sequence's own timeline
// runs linearly unless it is given an ease.
constexpr Ease Default = Ease::OutQuad;

// The UI kit's names for three standard eases.
constexpr Ease SmoothIn = Ease::InQuad;
constexpr Ease SmoothOut = Ease::OutQuad;
constexpr Ease SmoothBoth = Ease::InOutSine;

// Back's overshoot when none is given (about 10% past the end).
constexpr float DefaultOvershoot = 1.70158f;
// Elastic's period when none is given, as a share of the duration; the
// in-out form uses one and a half times it. Its amplitude defaults to 1.
constexpr float DefaultPeriod = 0.3f;

// The eased share at `t` (read in [0, 1]; outside it the formulas simply
// extend). `overshootOrAmplitude` is Back's overshoot or Elastic's amplitude
// (an amplitude below 1 counts as 1); `period` is Elastic's period, 0 or
// less for the default. Other eases ignore both.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);
float Evaluate(Ease ease, float t);
// The parameter Evaluate(ease, t) uses for the ease.
float DefaultParameter(Ease ease);

// The ease of a name as the enumeration writes it ("OutQuad"), or one of
// the kit's names ("SmoothIn", "SmoothOut", "SmoothBoth"); none otherwise.
std::optional<Ease> FromName(std::string_view name);
std::string_view Name(Ease ease);

} // namespace Eases

} // namespace Corvane::Engine
