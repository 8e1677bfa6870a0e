#pragma once

namespace Corvane::Engine {

// The current host's frame clock. Scaled values follow the time scale;
// unscaled ones follow real (or, in tests, scripted) frame time.
namespace Time {

float deltaTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float value);
float time();
float unscaledTime();
double realtimeSinceStartup();
int frameCount();

} // namespace Time

} // namespace Corvane::Engine
