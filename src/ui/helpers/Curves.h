#pragma once

#include "engine/tween/EaseCurve.h"

#include <memory>

// The four ease curves the game's tweens share, each the cubic Bezier
// timing curve of its control points, made once.
namespace Corvane::Tallyrun::UI::Curves {

// (0.25, 0.1, 0.25, 1)
const std::shared_ptr<const Engine::EaseCurve>& Default();
// (0.42, 0, 0.58, 1)
const std::shared_ptr<const Engine::EaseCurve>& EaseBoth();
// (0.42, 0, 0.99999, 0.99999)
const std::shared_ptr<const Engine::EaseCurve>& EaseIn();
// (0.0001, 0.0001, 0.58, 1)
const std::shared_ptr<const Engine::EaseCurve>& EaseOut();

} // namespace Corvane::Tallyrun::UI::Curves
