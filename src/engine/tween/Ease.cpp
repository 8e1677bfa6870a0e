/*
 * Turns a tween's share of time into its share of change by closed formulas, keeping no state
 * between calls. The short Evaluate fills in the ease's usual parameter and calls the long one,
 * whose switch does the work. Power eases go through In, Out and InOut, bounces through OutBounce,
 * and elastic ones take their amplitude, period and shift from ElasticWave. FromName and Name
 * convert between eases and text.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Corvane::Engine::Eases {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2 * Pi;

// Four parabolas that meet at the value 1. As n is d squared, the first reaches 1 at t = 1 / 2.75;
// the second bottoms out at 0.75 and is back at 1 after 0.5 / d, since n * (0.5 / d)^2 = 0.25.
// Changing n or d alone would break the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic: an amplitude below 1 is raised to 1 and then the wave
// starts a quarter period early; a larger one shifts it by the arc sine.
struct Wave {
    float amplitude;
    float period;
    float shift;
};

Wave ElasticWave(float amplitude, float period, float defaultPeriod) {
    Wave w{amplitude, period > 0 ? period : defaultPeriod, 0};
    // The negated test also sends a NaN amplitude here. At exactly 1 both branches agree, as
    // asin(1) is a quarter turn.
    if (!(w.amplitude >= 1)) {
        w.amplitude = 1;
        w.shift = w.period / 4;
    } else {
        // Makes amplitude * sin(shift) equal 1, so the wave begins on the start value: amplitude 2
        // and period 0.3 give a shift of 0.025, and OutElastic's formula at t = 0 is 2 * -0.5 + 1
        // = 0.
        w.shift = w.period / TwoPi * std::asin(1 / w.amplitude);
    }
    return w;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) {
        r *= t;
    }
    return r;
}

float In(float t, int n) {
    return Power(t, n);
}
float Out(float t, int n) {
    return 1 - Power(1 - t, n);
}
// The factor makes the halves meet at 0.5: for n = 3, 4 * 0.125 on the left and 1 - 1 / 2 on the
// right.
float InOut(float t, int n) {
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

} // namespace

float DefaultParameter(Ease ease) {
    switch (ease) {
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return DefaultOvershoot;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return 1;
    default:
        return 0;
    }
}

float Evaluate(Ease ease, float t) {
    return Evaluate(ease, t, DefaultParameter(ease), 0);
}

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    const float s = overshootOrAmplitude;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return In(t, 2);
    case Ease::OutQuad:
        return Out(t, 2);
    case Ease::InOutQuad:
        return InOut(t, 2);
    case Ease::InCubic:
        return In(t, 3);
    case Ease::OutCubic:
        return Out(t, 3);
    case Ease::InOutCubic:
        return InOut(t, 3);
    case Ease::InQuart:
        return In(t, 4);
    case Ease::OutQuart:
        return Out(t, 4);
    case Ease::InOutQuart:
        return InOut(t, 4);
    case Ease::InQuint:
        return In(t, 5);
    case Ease::OutQuint:
        return Out(t, 5);
    case Ease::InOutQuint:
        return InOut(t, 5);
    case Ease::InExpo:
        // The formula alone would give about 0.001 at t = 0, so the end is answered exactly.
        return t == 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo:
        return t == 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
        if (t == 0 || t == 1) {
            return t;
        }
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
        // fmax keeps the root's argument from going negative when t lies outside [0, 1], which
        // would give NaN.
        return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Ease::OutCirc:
        return std::sqrt(std::fmax(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(std::fmax(0.0f, 1 - 4 * t * t))) / 2
                        : (std::sqrt(std::fmax(0.0f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
    case Ease::InElastic: {
        if (t == 0 || t == 1) {
            return t;
        }
        const Wave w = ElasticWave(s, period, DefaultPeriod);
        return -(w.amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1 - w.shift) * TwoPi / w.period));
    }
    case Ease::OutElastic: {
        if (t == 0 || t == 1) {
            return t;
        }
        const Wave w = ElasticWave(s, period, DefaultPeriod);
        return w.amplitude * std::exp2(-10 * t) * std::sin((t - w.shift) * TwoPi / w.period) + 1;
    }
    case Ease::InOutElastic: {
        if (t == 0 || t == 1) {
            return t;
        }
        // Only the default is stretched, to 0.45; a period the caller gives is used as it is.
        const Wave w = ElasticWave(s, period, DefaultPeriod * 1.5f);
        const float u = 2 * t - 1;
        const float wave = std::sin((u - w.shift) * TwoPi / w.period);
        return u < 0 ? -0.5f * w.amplitude * std::exp2(10 * u) * wave
                     : 0.5f * w.amplitude * std::exp2(-10 * u) * wave + 1;
    }
    case Ease::InBack:
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        const float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
        // Each half is scaled to half height, so the overshoot is enlarged to keep the dip near
        // 10%: 1.70158 becomes about 2.595.
        const float k = s * 1.525f;
        const float u = 2 * t;
        if (u < 1) {
            return u * u * ((k + 1) * u - k) / 2;
        }
        const float v = u - 2;
        return (v * v * ((k + 1) * v + k) + 2) / 2;
    }
    case Ease::InBounce:
        // In is Out turned round in both time and value, so one set of arcs serves all three
        // bounces.
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is not one of the enumerators; it eases linearly.
    return t;
}

// The kit's names are aliases of enumerators, so "SmoothOut" and "OutQuad" give the same ease and
// Name cannot tell which was used.
std::optional<Ease> FromName(std::string_view name) {
    if (const auto ease = Base::ParseEnum<Ease>(name)) {
        return ease;
    }
    if (name == "SmoothIn") {
        return SmoothIn;
    }
    if (name == "SmoothOut") {
        return SmoothOut;
    }
    if (name == "SmoothBoth") {
        return SmoothBoth;
    }
    return std::nullopt;
}

std::string_view Name(Ease ease) {
    return Base::NameOf(ease);
}

} // namespace Corvane::Engine::Eases
