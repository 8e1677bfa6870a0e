#pragma once

#include <cmath>

namespace Corvane::Engine::Mathf {

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Where `value` lies between the two ends, held to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// `current` moved towards `target` by at most `maxDelta`, never past it. A
// negative `maxDelta` moves away.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + std::copysign(maxDelta, target - current);
}

// Hermite interpolation between the ends: slow at both, t held to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1 - t);
}

// `t` wrapped into [0, length): also for negative t (Repeat(-1, 3) is 2).
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// `t` bouncing between 0 and `length`.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}

// The signed shortest turn in degrees from `current` to `target`, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

} // namespace Corvane::Engine::Mathf
