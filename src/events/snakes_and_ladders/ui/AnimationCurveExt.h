#pragma once

#include "engine/tween/EaseCurve.h"

#include <memory>

// The easing curves of the module's animations: cubic Bézier timing curves
// from (0, 0) to (1, 1) through two control points.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::AnimationCurveExt {

std::shared_ptr<const Engine::EaseCurve> CreateCurve(float x1, float y1, float x2, float y2);
// (0.25, 0.1, 0.25, 1): the curve every board piece and screen effect uses.
std::shared_ptr<const Engine::EaseCurve> Default();

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::AnimationCurveExt
