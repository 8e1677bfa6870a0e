#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "ui/helpers/RectTransformUtils.h"

#include <array>
#include <optional>

namespace Corvane::Engine {
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// One cubic Bézier segment along a circle through two points.
namespace BezierCurveHelper {

struct CurveOnCircle {
    Engine::Vector3 CircleCenterPoint;
    // [end, handle near the start, handle near the end]: the order a path
    // tween takes for a segment that starts where its object is.
    std::array<Engine::Vector3, 3> BezierPoints;
    // The radius used: at least half the distance plus 0.001.
    float CircleRadius;
};

// None when the points are less than 0.001 apart. `isRightSideCircle` puts
// the centre to the left of the way from start to end (y up), so the arc
// bows out to its right.
std::optional<CurveOnCircle> TryGetBezierPointsForCurveOnCircle(Engine::Vector3 startPoint,
                                                                Engine::Vector3 endPoint, float circleRadius,
                                                                bool isRightSideCircle);

} // namespace BezierCurveHelper

namespace RectTransformExt {
// A new pivot with the rectangle left where it is.
using ::Corvane::Tallyrun::UI::RectTransformUtils::SetPivot;
} // namespace RectTransformExt

} // namespace Corvane::Tallyrun::Events::Preparation
