#pragma once

#include "engine/Vector4.h"
#include "ui/elements/AnimationUtils.h"

// Four numbers (x1, y1, x2, y2) to the UI kit's cubic-Bézier ease curve;
// the moves-income flight builds its ease with it.
namespace Corvane::Tallyrun::Events::WaterSort::AnimationCurveExt {

inline Engine::EaseCurve CreateCurve(Engine::Vector4 parameters) {
    return UiElements::AnimationUtils::CreateCurve(parameters.x, parameters.y, parameters.z, parameters.w);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::AnimationCurveExt
