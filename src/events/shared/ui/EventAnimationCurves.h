#pragma once

#include "engine/tween/EaseCurve.h"

// The easing curves of the events' screens, given as the four numbers of a
// cubic-bezier timing function between (0, 0) and (1, 1).
namespace Corvane::Tallyrun::Events::Shared::EventAnimationCurves {

// (0, 0, 1, 1) is linear. A first point at the start makes a flat start
// (the end key weighted on its in side only); otherwise an end point at
// (1, 1) makes a flat end (the start key weighted on its out side only),
// except with x1 at 0, where the UI kit's form (x1 moved just off 0) keeps
// the slope finite. Every other curve is the UI kit's.
Engine::EaseCurve CreateCurve(float x1, float y1, float x2, float y2);

} // namespace Corvane::Tallyrun::Events::Shared::EventAnimationCurves
