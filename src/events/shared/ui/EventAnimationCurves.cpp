/*
 * Turns the four bezier numbers into a two-key curve, picking a form by which control points sit
 * on the curve's ends and leaving the rest to the UI kit.
 */
#include "events/shared/ui/EventAnimationCurves.h"

#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Events::Shared::EventAnimationCurves {

namespace {

using Engine::Keyframe;

Keyframe Key(float time, float value) {
    Keyframe key;
    key.time = time;
    key.value = value;
    return key;
}

} // namespace

Engine::EaseCurve CreateCurve(float x1, float y1, float x2, float y2) {
    const bool flatStart = x1 == 0 && y1 == 0;
    const bool flatEnd = x2 == 1 && y2 == 1;
    if (flatStart && flatEnd) {
        Keyframe first = Key(0, 0);
        first.outTangent = 1;
        Keyframe last = Key(1, 1);
        last.inTangent = 1;
        return Engine::EaseCurve({first, last});
    }
    if (flatStart) {
        Keyframe last = Key(1, 1);
        // The slope from the second control point to (1, 1), weighted by its distance in time: (0,
        // 0, 0.5, 0.8) gives 0.2 / 0.5 = 0.4 and weight 0.5.
        last.inTangent = (1 - y2) / (1 - x2);
        last.inWeight = 1 - x2;
        last.weightedMode = Keyframe::Weighted::In;
        return Engine::EaseCurve({Key(0, 0), last});
    }
    // The test on x1 keeps the division below off zero; (0.25, 0.1, 1, 1) gives slope 0.4 and
    // weight 0.25.
    if (flatEnd && x1 != 0) {
        Keyframe first = Key(0, 0);
        first.outTangent = y1 / x1;
        first.outWeight = x1;
        first.weightedMode = Keyframe::Weighted::Out;
        return Engine::EaseCurve({first, Key(1, 1)});
    }
    return UiElements::AnimationUtils::CreateCurve(x1, y1, x2, y2);
}

} // namespace Corvane::Tallyrun::Events::Shared::EventAnimationCurves
