/*
 * Evaluates a cubic Bezier curve as a weighted sum of its control points; at t = 0.5 the weights
 * are 0.125, 0.375, 0.375 and 0.125.
 */
#include "ui/runtime/CubicBezier.h"

#include <algorithm>

namespace Corvane::Tallyrun::Utils::CubicBezier {

Engine::Vector2 GetPoint(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3,
                         float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

} // namespace Corvane::Tallyrun::Utils::CubicBezier
