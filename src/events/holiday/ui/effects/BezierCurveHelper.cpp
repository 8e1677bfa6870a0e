/*
 * Approximates the shorter arc of a circle between two points with one cubic Bezier curve, working
 * in x and y only.
 */
#include "events/holiday/ui/effects/BezierCurveHelper.h"

#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::Events::Preparation {

// Empty when the points nearly coincide. The returned points run end, start's control, end's
// control.
std::optional<BezierCurveHelper::CurveOnCircle>
BezierCurveHelper::TryGetBezierPointsForCurveOnCircle(Engine::Vector3 start, Engine::Vector3 end,
                                                      float radius, bool isRightSideCircle) {
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < 0.001f) {
        return std::nullopt;
    }
    // No circle narrower than the chord can pass through both points, so a small radius is raised.
    radius = std::max(radius, d / 2 + 0.001f);
    const float mx = (start.x + end.x) / 2, my = (start.y + end.y) / 2;
    const float ux = dx / d, uy = dy / d;
    const float h = std::sqrt(std::max(0.0f, radius * radius - (d / 2) * (d / 2)));
    const Engine::Vector3 centre = isRightSideCircle ? Engine::Vector3{mx - h * uy, my + h * ux, 0}
                                                     : Engine::Vector3{mx + h * uy, my - h * ux, 0};
    const float a1 = std::atan2(start.y - centre.y, start.x - centre.x);
    const float a2 = std::atan2(end.y - centre.y, end.x - centre.x);
    constexpr float pi = std::numbers::pi_v<float>;
    // Brings the sweep within half a turn: 270 degrees becomes -90.
    float sweep = a2 - a1;
    if (sweep > pi) {
        sweep = std::fmod(sweep + pi, 2 * pi) - pi;
    } else if (sweep < -pi) {
        sweep = std::fmod(sweep - pi, 2 * pi) + pi;
    }
    // From (0,0) to (2,0) with radius 1.414 on the right side, the centre is (1,1), the sweep 90
    // degrees and k about 0.78.
    const float k = 4.0f / 3.0f * std::tan(sweep / 4) * radius;
    return CurveOnCircle{centre,
                         {Engine::Vector3{end.x, end.y, 0},
                          Engine::Vector3{start.x - k * std::sin(a1), start.y + k * std::cos(a1), 0},
                          Engine::Vector3{end.x + k * std::sin(a2), end.y - k * std::cos(a2), 0}},
                         radius};
}

} // namespace Corvane::Tallyrun::Events::Preparation
