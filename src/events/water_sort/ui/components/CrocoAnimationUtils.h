#pragma once

#include "engine/Vector4.h"
#include "engine/tween/EaseCurve.h"

// The module's cubic-Bézier ease builder: a two-key curve from (0, 0) to
// (1, 1) easing like cubic-bezier(x1, y1, x2, y2). A handle on its own end
// ((0, 0) first, or (1, 1) second) leaves that key plain; (0, 0, 1, 1) is
// linear. Otherwise the UI kit's builder, which weights both keys.
namespace Corvane::Tallyrun::Events::WaterSort::CrocoAnimationUtils {

Engine::EaseCurve CreateCurve(float x1, float y1, float x2, float y2);
inline Engine::EaseCurve CreateCurve(Engine::Vector4 v) {
    return CreateCurve(v.x, v.y, v.z, v.w);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::CrocoAnimationUtils
