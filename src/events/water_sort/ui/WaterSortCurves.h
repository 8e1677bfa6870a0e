#pragma once

#include "engine/tween/EaseCurve.h"

#include <memory>

// The module's easing curves, cubic-Bézier timing curves: `DefaultCurve`
// for every move, turn and fade unless told otherwise, `ScaleCurve` for
// scale-ups that overshoot.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortCurves {

inline Engine::EaseCurve DefaultCurve() {
    return Engine::EaseCurve::CreateCurve(0.25f, 0.1f, 0.25f, 1);
}
inline Engine::EaseCurve ScaleCurve() {
    return Engine::EaseCurve::CreateCurve(0.25f, 0.1f, 0.42f, 1.44f);
}
// The default curve shared by the tweens of one animation.
inline std::shared_ptr<const Engine::EaseCurve> DefaultEase() {
    return std::make_shared<const Engine::EaseCurve>(DefaultCurve());
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortCurves
