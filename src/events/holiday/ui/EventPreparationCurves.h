#pragma once

#include "engine/tween/EaseCurve.h"

#include <memory>

// The holiday's named easing curves, cubic-Bezier timings built once each
// and shared by every tween that names them.
namespace Corvane::Tallyrun::Events::Preparation::EventPreparationCurves {

using Curve = std::shared_ptr<const Engine::EaseCurve>;

const Curve& DefaultCurve();
const Curve& JumpCurve1();
const Curve& JumpCurve2();
const Curve& CustomCurve1();
const Curve& CustomCurve2();
const Curve& CustomCurve3();
const Curve& CustomCurve4();
const Curve& CustomCurve5();

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationCurves
