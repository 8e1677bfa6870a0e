#pragma once

#include "engine/Vector2.h"

namespace Corvane::Tallyrun::Utils::CubicBezier {

// The point at `t` (clamped to 0..1) of the cubic Bezier curve with control
// points p0 to p3.
Engine::Vector2 GetPoint(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3,
                         float t);

} // namespace Corvane::Tallyrun::Utils::CubicBezier
