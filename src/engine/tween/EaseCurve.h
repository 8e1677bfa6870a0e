#pragma once

#include <cstdint>
#include <vector>

namespace Corvane::Engine {

// One key of a curve: a value at a time, with the slopes on either side.
// A weighted side also says how far its Bézier handle reaches, as a share of
// the distance to the neighbouring key; an unweighted side reaches a third
// of it, which makes the segment the usual Hermite curve.
struct Keyframe {
    enum class Weighted : std::uint8_t { None = 0, In = 1, Out = 2, Both = 3 };

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    Weighted weightedMode = Weighted::None;

    bool operator==(const Keyframe&) const = default;
};

// A curve of keys, as templates author them or as a cubic-Bézier timing
// function makes them. Between two keys the curve is the cubic Bézier their
// tangents and weights describe, read as a function of time; before the
// first key and after the last it holds their values. An infinite tangent
// makes a step: the segment keeps its first key's value until its end.
class EaseCurve {
public:
    EaseCurve() = default;
    // Keys are sorted by time; keys sharing a time keep their order.
    explicit EaseCurve(std::vector<Keyframe> keys);

    // The timing function cubic-bezier(x1, y1, x2, y2) from (0, 0) to
    // (1, 1): two keys, the first weighted on its out side (slope y1 / x1,
    // weight x1), the second on its in side (slope (1 - y2) / (1 - x2),
    // weight 1 - x2), so that the handles land on (x1, y1) and (x2, y2).
    // The x values are held to [0, 1]; y values may overshoot.
    static EaseCurve CreateCurve(float x1, float y1, float x2, float y2);

    // The value at `time`; an empty curve answers 0.
    float Evaluate(float time) const;
    // The time span of the keys (the last key's time), which a tween maps
    // its progress onto: progress p reads the curve at p times this.
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Keyframe>& keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

} // namespace Corvane::Engine
