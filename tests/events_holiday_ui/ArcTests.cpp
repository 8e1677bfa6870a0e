/*
 * Checks arcs laid as cubic Bezier curves on a circle through two points, and a pivot change that
 * must not move its rectangle. The arc tests use short segments near the origin, so centre, radius
 * and bow can be worked out by hand.
 */
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "events/holiday/ui/effects/BezierCurveHelper.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Preparation::Testing {
namespace {

using Engine::Vector3;
namespace Arc = BezierCurveHelper;

TEST(HolidayArc, PointsTooCloseGiveNoneAndASmallRadiusIsRaised) {
    EXPECT_FALSE(Arc::TryGetBezierPointsForCurveOnCircle({0, 0, 0}, {0.0005f, 0, 0}, 1, true));
    const auto arc = Arc::TryGetBezierPointsForCurveOnCircle({0, 0, 0}, {2, 0, 0}, 0.2f, true);
    ASSERT_TRUE(arc);
    EXPECT_FLOAT_EQ(arc->CircleRadius, 1.001f) << "half the distance plus 0.001";
    EXPECT_FLOAT_EQ(Arc::TryGetBezierPointsForCurveOnCircle({0, 0, 0}, {2, 0, 0}, 5, true)->CircleRadius, 5);
}

TEST(HolidayArc, TheRightSideCircleLiesLeftOfTheWaySoTheArcBowsRight) {
    for (const bool right : {true, false}) {
        const auto arc = Arc::TryGetBezierPointsForCurveOnCircle({0, 0, 0}, {2, 0, 0}, 2, right);
        ASSERT_TRUE(arc);
        // Flips the sign for the left side, so one set of checks serves both. With radius 2 and
        // half a chord of 1 the centre lies about 1.73 off the line, well clear of zero.
        const float side = right ? 1.0f : -1.0f;
        EXPECT_GT(arc->CircleCenterPoint.y * side, 0) << "the centre above the line for the right side";
        EXPECT_LT(arc->BezierPoints[1].y * side, 0) << "the control points below it";
        EXPECT_LT(arc->BezierPoints[2].y * side, 0);
        EXPECT_EQ(arc->BezierPoints[0], (Vector3{2, 0, 0})) << "the segment's end first";
    }
}

// The cubic stays within 0.03 % of the radius on a quarter circle.
TEST(HolidayArc, AQuarterCircleStaysOnTheCircle) {
    // Two circles of radius 1 pass through these points, centred at (0, 0) and (1, 1); the right
    // side picks the first.
    const Vector3 start{1, 0, 0}, end{0, 1, 0};
    const auto arc = Arc::TryGetBezierPointsForCurveOnCircle(start, end, 1, true);
    ASSERT_TRUE(arc);
    const Vector3 c = arc->CircleCenterPoint;
    EXPECT_NEAR(c.x, 0, 1e-4f);
    EXPECT_NEAR(c.y, 0, 1e-4f);
    // Point 1 is the control point next to the start and point 2 the one next to the end, although
    // point 0 holds the end. Swapped, the curve would leave the circle.
    const Vector3 p1 = arc->BezierPoints[1], p2 = arc->BezierPoints[2];
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100, u = 1 - t;
        const float x = u * u * u * start.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * end.x;
        const float y = u * u * u * start.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * end.y;
        EXPECT_NEAR(std::hypot(x - c.x, y - c.y), 1, 0.0003f) << t;
    }
}

// Moving the pivot by half of 40 x 20 under a scale of 2 and 1.5 has to shift the position by 40
// and 15. Leaving the scale out would move the corners.
TEST(HolidayArc, SetPivotKeepsTheRectangleInPlace) {
    Engine::Gamehost host(Engine::DeviceProfile::ForWindow(100, 100, 160));
    Engine::RectTransform* rt = Engine::GameObject::Create("Gift")->rectTransform();
    rt->SetSizeDelta({40, 20});
    rt->SetPivot({0, 0});
    rt->SetLocalScale({2, 1.5f, 1});
    rt->SetAnchoredPosition({10, 5});
    const auto corners = [rt] {
        return std::pair{rt->TransformPoint({rt->rect().x, rt->rect().y, 0}),
                         rt->TransformPoint({rt->rect().xMax(), rt->rect().yMax(), 0})};
    };
    const auto before = corners();
    RectTransformExt::SetPivot(*rt, {0.5f, 0.5f});
    const auto after = corners();
    EXPECT_EQ(rt->pivot(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_NEAR(after.first.x, before.first.x, 1e-4f);
    EXPECT_NEAR(after.first.y, before.first.y, 1e-4f);
    EXPECT_NEAR(after.second.x, before.second.x, 1e-4f);
    EXPECT_NEAR(after.second.y, before.second.y, 1e-4f);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation::Testing
