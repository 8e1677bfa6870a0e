#pragma once

#include "engine/tween/EaseCurve.h"

#include <memory>

// The design's cubic Bézier timing curves the cell animations share, each
// made once.
namespace Corvane::Tallyrun::GameUi::DesignCurves {

// (0.23, 1.56, 0.57, 1.24): overshoots, for the fast appear's scale.
const std::shared_ptr<const Engine::EaseCurve>& FastAppearScale();
// (0.42, 0, 0.58, 1.6) and (0.2, 1.8, 0.5, 1.5): the remove-number bonus's
// grow and shrink.
const std::shared_ptr<const Engine::EaseCurve>& ShowRemoveNumberSize();
const std::shared_ptr<const Engine::EaseCurve>& ShowRemoveNumberSizeEnd();
// A curve made once per call site: `static const auto& c = Make(...)`.
std::shared_ptr<const Engine::EaseCurve> Make(float x1, float y1, float x2, float y2);

} // namespace Corvane::Tallyrun::GameUi::DesignCurves
