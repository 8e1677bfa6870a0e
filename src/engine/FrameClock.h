#pragma once

namespace Corvane::Engine {

// The host's frame time: each frame's real delta, clamped to the longest a
// frame may count as, then scaled by the time scale for game time.
class FrameClock {
public:
    // Starts frame number frameCount()+1 after `realDeltaSeconds` of real time.
    void BeginFrame(float realDeltaSeconds);
    // Real seconds in which no frame ran because none had anything to do:
    // the times move on as empty frames would have moved them (scaled time
    // by the time scale, none of it clamped); the frame count and the last
    // frame's deltas stay. Negative values (and NaN) count as none.
    void AdvanceIdle(double realSeconds);

    float deltaTime() const { return _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    float timeScale() const { return _timeScale; }
    // Negative values (and NaN) are refused with ArgumentException.
    void SetTimeScale(float value);
    float time() const { return _time; }
    float unscaledTime() const { return _unscaledTime; }
    double realtimeSinceStartup() const { return _realtime; }
    int frameCount() const { return _frameCount; }
    float maximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float value) { _maximumDeltaTime = value; }

private:
    float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1, _time = 0, _unscaledTime = 0;
    double _realtime = 0;
    float _maximumDeltaTime = 1.0f / 3.0f;
    int _frameCount = 0;
};

} // namespace Corvane::Engine
