#pragma once

namespace Corvane::Engine {

// The current host's frame clock. Scaled values follow the time scale;
// unscaled ones follow real (or, in tests, scripted) frame time.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float value);
    static float time();
    static float unscaledTime();
    static double realtimeSinceStartup();
    static int frameCount();
};

} // namespace Corvane::Engine
