#pragma once

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::UiElements {

class ParticleSystemScaleSetter;

namespace CelebrationConfetti {

// Drawn over the windows canvas (1) and the board's raised cells (2), under
// every popup drawn in a layer of its own, the rate-us prompt (10) first.
inline constexpr int SortingOrder = 5;

// Confetti in three colours falling from a line across the top of the screen
// for about five seconds, on a canvas of its own under `parent` (none: the
// scene's root). Sized in pixels of a 667-pixel high phone: the scaler grows
// it with the screen's half height (the camera's orthographic size), and a
// landscape screen gets a wider line. Not playing until asked.
ParticleSystemScaleSetter* Build(Engine::Transform* parent, bool landscape);

} // namespace CelebrationConfetti

} // namespace Corvane::UiElements
