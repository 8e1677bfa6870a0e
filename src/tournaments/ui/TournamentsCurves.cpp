/*
 * Builds each easing curve afresh from the coordinates of its two control points.
 */
#include "tournaments/ui/TournamentsCurves.h"

#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsCurves {

using UiElements::AnimationUtils::CreateCurve;

Engine::EaseCurve DefaultAnimationCurve() {
    return CreateCurve(0.25f, 0.1f, 0.25f, 0.1f);
}

Engine::EaseCurve RankChangePrizesScaleCurve() {
    return CreateCurve(0.25f, 1.25f, 0.65f, 1.2f);
}

// With both control heights at 1.5 the value reaches 2 * 0.375 * 1.5 + 0.125 = 1.25 halfway
// through the curve's parameter.
Engine::EaseCurve FlyGiftScaleChangeCurve() {
    return CreateCurve(0.25f, 1.5f, 0.65f, 1.5f);
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsCurves
