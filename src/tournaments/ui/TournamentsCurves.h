#pragma once

#include "engine/tween/EaseCurve.h"

// The module's easing curves, cubic-bezier timings from (0, 0) to (1, 1).
namespace Corvane::Tallyrun::Tournaments::TournamentsCurves {

// (0.25, 0.1, 0.25, 0.1).
Engine::EaseCurve DefaultAnimationCurve();
// (0.25, 1.25, 0.65, 1.2): the prizes' scale overshoots on a rank change.
Engine::EaseCurve RankChangePrizesScaleCurve();
// (0.25, 1.5, 0.65, 1.5): a flying gift's scale.
Engine::EaseCurve FlyGiftScaleChangeCurve();

} // namespace Corvane::Tallyrun::Tournaments::TournamentsCurves
