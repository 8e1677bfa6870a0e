#pragma once

#include "engine/tween/EaseCurve.h"

namespace Corvane::UiElements::AnimationUtils {

// The easing of every tween that names four numbers: the timing function
// cubic-bezier(x1, y1, x2, y2) between (0, 0) and (1, 1). x1 must lie in
// (0, 1] and x2 in [0, 1); callers that want the ends pass 0.0001 and
// 0.99999. The y values may leave [0, 1] for overshooting curves.
Engine::EaseCurve CreateCurve(float x1, float y1, float x2, float y2);

} // namespace Corvane::UiElements::AnimationUtils
