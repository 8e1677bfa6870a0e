#include "engine/tween/EaseCurve.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {

namespace {

// The handles of a timing function may not sit exactly on the ends' x: the
// slope there would be undefined. This close, the curve is the same to the
// last bit a float shows.
constexpr float EndMargin = 1e-6f;

bool HasSide(Keyframe::Weighted mode, Keyframe::Weighted side) {
    return (static_cast<unsigned>(mode) & static_cast<unsigned>(side)) != 0;
}

double Bezier(double a, double b, double c, double d, double s) {
    const double r = 1 - s;
    return r * r * r * a + 3 * r * r * s * b + 3 * r * s * s * c + s * s * s * d;
}

double BezierSlope(double a, double b, double c, double d, double s) {
    const double r = 1 - s;
    return 3 * (r * r * (b - a) + 2 * r * s * (c - b) + s * s * (d - c));
}

// The parameter s in [0, 1] at which the x of the Bézier (0, x1, x2, 1) is
// `x`: Newton's method from s = x, and bisection when the slope is too flat
// for Newton to be trusted. With x1 and x2 in [0, 1] the x is monotonic, so
// bisection always finds it.
double SolveX(double x1, double x2, double x) {
    double s = x;
    for (int i = 0; i < 8; ++i) {
        const double error = Bezier(0, x1, x2, 1, s) - x;
        if (std::fabs(error) < 1e-9) {
            return s;
        }
        const double slope = BezierSlope(0, x1, x2, 1, s);
        if (std::fabs(slope) < 1e-6) {
            break;
        }
        s -= error / slope;
        if (s < 0 || s > 1) {
            break;
        }
    }
    double lo = 0;
    double hi = 1;
    s = x;
    for (int i = 0; i < 60; ++i) {
        const double value = Bezier(0, x1, x2, 1, s);
        if (std::fabs(value - x) < 1e-9) {
            break;
        }
        if (value < x) {
            lo = s;
        } else {
            hi = s;
        }
        s = (lo + hi) / 2;
    }
    return s;
}

} // namespace

EaseCurve::EaseCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

EaseCurve EaseCurve::CreateCurve(float x1, float y1, float x2, float y2) {
    x1 = std::clamp(std::isnan(x1) ? 0.0f : x1, EndMargin, 1.0f);
    x2 = std::clamp(std::isnan(x2) ? 1.0f : x2, 0.0f, 1.0f - EndMargin);
    Keyframe first;
    first.time = 0;
    first.value = 0;
    first.outTangent = y1 / x1;
    first.outWeight = x1;
    first.inWeight = 0;
    first.weightedMode = Keyframe::Weighted::Out;
    Keyframe last;
    last.time = 1;
    last.value = 1;
    last.inTangent = (1 - y2) / (1 - x2);
    last.inWeight = 1 - x2;
    last.outWeight = 0;
    last.weightedMode = Keyframe::Weighted::In;
    return EaseCurve({first, last});
}

float EaseCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    if (std::isnan(time) || time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const double span = static_cast<double>(b.time) - a.time;
    if (!(span > 0) || !std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }
    const bool outWeighted = HasSide(a.weightedMode, Keyframe::Weighted::Out);
    const bool inWeighted = HasSide(b.weightedMode, Keyframe::Weighted::In);
    const double w0 = outWeighted ? std::clamp(static_cast<double>(a.outWeight), 0.0, 1.0) : 1.0 / 3.0;
    const double w1 = inWeighted ? std::clamp(static_cast<double>(b.inWeight), 0.0, 1.0) : 1.0 / 3.0;
    const double x = (time - a.time) / span;
    // Unweighted handles at a third and two thirds make x linear in s.
    const double s = (outWeighted || inWeighted) ? SolveX(w0, 1 - w1, x) : x;
    const double y1 = a.value + a.outTangent * w0 * span;
    const double y2 = b.value - b.inTangent * w1 * span;
    return static_cast<float>(Bezier(a.value, y1, y2, b.value, s));
}

} // namespace Corvane::Engine
