/*
 * Builds an ease as a two-key curve from two Bezier handles, splitting on which handles sit on
 * their own end of the curve. Only the general case goes on to the UI kit's builder.
 */
#include "events/water_sort/ui/components/CrocoAnimationUtils.h"

#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Events::WaterSort::CrocoAnimationUtils {

namespace {

using Engine::Keyframe;

// A key on the diagonal with flat, weightless sides; callers then fill in just the side that has a
// real handle.
Keyframe Plain(float t) {
    Keyframe key;
    key.time = t;
    key.value = t;
    key.inTangent = 0;
    key.outTangent = 0;
    key.inWeight = 0;
    key.outWeight = 0;
    return key;
}

} // namespace

Engine::EaseCurve CreateCurve(float x1, float y1, float x2, float y2) {
    const bool firstOnItsEnd = x1 == 0 && y1 == 0;
    const bool secondOnItsEnd = x2 == 1 && y2 == 1;
    if (firstOnItsEnd && secondOnItsEnd) {
        // Both handles on the ends: the straight line, whose slope is 1.
        return Engine::EaseCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    }
    if (firstOnItsEnd) {
        Keyframe last = Plain(1);
        // The slope runs from the second handle to (1, 1) and the weight is its horizontal reach:
        // (0, 0, 0.6, 0.8) gives tangent 0.2 / 0.4 = 0.5 and weight 0.4.
        last.inTangent = (1 - y2) / (1 - x2);
        last.inWeight = 1 - x2;
        last.weightedMode = Keyframe::Weighted::In;
        return Engine::EaseCurve({Plain(0), last});
    }
    if (secondOnItsEnd) {
        Keyframe first = Plain(0);
        // Mirrors the case above from (0, 0): (0.25, 0.5, 1, 1) gives slope 2 and weight 0.25.
        first.outTangent = y1 / x1;
        first.outWeight = x1;
        first.weightedMode = Keyframe::Weighted::Out;
        Keyframe last = Plain(1);
        last.inWeight = 1.0f / 3.0f;
        last.outWeight = 1.0f / 3.0f;
        return Engine::EaseCurve({first, last});
    }
    return UiElements::AnimationUtils::CreateCurve(x1, y1, x2, y2);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::CrocoAnimationUtils
