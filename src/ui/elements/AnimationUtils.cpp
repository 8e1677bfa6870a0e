/*
 * Builds a tween easing from two Bezier control points by forwarding to EaseCurve.
 */
#include "ui/elements/AnimationUtils.h"

namespace Corvane::UiElements::AnimationUtils {

Engine::EaseCurve CreateCurve(float x1, float y1, float x2, float y2) {
    return Engine::EaseCurve::CreateCurve(x1, y1, x2, y2);
}

} // namespace Corvane::UiElements::AnimationUtils
