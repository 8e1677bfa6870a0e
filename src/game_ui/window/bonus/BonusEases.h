#pragma once

#include "engine/tween/EaseCurve.h"

// The design's eases of the choose-bonus window and the tag bar.
namespace Corvane::Tallyrun::Gameplay::ChooseBonus::BonusEases {

// Cubic Bézier (0.25, 0.1, 0.25, 1).
const Engine::EaseCurve& CurveDefault();
// Cubic Bézier (0.23, 1.56, 0.57, 1.24): the tooltip's overshooting rise.
const Engine::EaseCurve& TooltipAppear();

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus::BonusEases
