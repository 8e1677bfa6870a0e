/*
 * Turns real seconds into scaled, unscaled and real running times, by frame or across idle gaps.
 */
#include "engine/FrameClock.h"

#include "base/Exceptions.h"

#include <algorithm>

namespace Corvane::Engine {

void FrameClock::BeginFrame(float realDeltaSeconds) {
    ++_frameCount;
    const float dt = std::clamp(realDeltaSeconds, 0.0f, _maximumDeltaTime);
    // With the default limit and a time scale of 0.5, a 1 s frame adds 1/3 s unscaled, 1/6 s
    // scaled and 1 s real.
    _unscaledDeltaTime = dt;
    _deltaTime = dt * _timeScale;
    _time += _deltaTime;
    _unscaledTime += dt;
    _realtime += std::max(0.0f, realDeltaSeconds);
}

void FrameClock::AdvanceIdle(double realSeconds) {
    // Negated so that NaN returns too.
    if (!(realSeconds > 0)) {
        return;
    }
    const auto seconds = static_cast<float>(realSeconds);
    _time += seconds * _timeScale;
    _unscaledTime += seconds;
    _realtime += realSeconds;
}

void FrameClock::SetTimeScale(float value) {
    if (value < 0 || !(value == value)) {
        throw Base::ArgumentException("Time scale can't be negative.", "value");
    }
    _timeScale = value;
}

} // namespace Corvane::Engine
