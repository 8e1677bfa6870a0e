#include "base/EnumNames.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace Corvane::Engine;

namespace {

struct EaseCase {
    Ease ease;
    std::array<double, 5> at; // t = 0, 0.25, 0.5, 0.75, 1
};

// The closed forms of the standard set (overshoot 1.70158, elastic period
// 0.3 and 0.45 for in-out, amplitude 1), worked out in double precision.
const EaseCase EaseTable[] = {
    {Ease::Linear, {0, 0.25, 0.5, 0.75, 1}},
    {Ease::InSine, {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
    {Ease::OutSine, {0, 0.382683432, 0.707106781, 0.923879533, 1}},
    {Ease::InOutSine, {0, 0.146446609, 0.5, 0.853553391, 1}},
    {Ease::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
    {Ease::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
    {Ease::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
    {Ease::InCubic, {0, 0.015625, 0.125, 0.421875, 1}},
    {Ease::OutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
    {Ease::InOutCubic, {0, 0.0625, 0.5, 0.9375, 1}},
    {Ease::InQuart, {0, 0.00390625, 0.0625, 0.31640625, 1}},
    {Ease::OutQuart, {0, 0.68359375, 0.9375, 0.99609375, 1}},
    {Ease::InOutQuart, {0, 0.03125, 0.5, 0.96875, 1}},
    {Ease::InQuint, {0, 0.0009765625, 0.03125, 0.237304688, 1}},
    {Ease::OutQuint, {0, 0.762695312, 0.96875, 0.999023438, 1}},
    {Ease::InOutQuint, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InExpo, {0, 0.00552427173, 0.03125, 0.176776695, 1}},
    {Ease::OutExpo, {0, 0.823223305, 0.96875, 0.994475728, 1}},
    {Ease::InOutExpo, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InCirc, {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
    {Ease::OutCirc, {0, 0.661437828, 0.866025404, 0.968245837, 1}},
    {Ease::InOutCirc, {0, 0.0669872981, 0.5, 0.933012702, 1}},
    {Ease::InElastic, {0, -0.00552427173, -0.015625, 0.0883883476, 1}},
    {Ease::OutElastic, {0, 0.911611652, 1.015625, 1.00552427, 1}},
    {Ease::InOutElastic, {0, 0.0119694444, 0.5, 0.988030556, 1}},
    {Ease::InBack, {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
    {Ease::OutBack, {0, 0.817409688, 1.0876975, 1.06413656, 1}},
    {Ease::InOutBack, {0, -0.0996818437, 0.5, 1.09968184, 1}},
    {Ease::InBounce, {0, 0.02734375, 0.234375, 0.52734375, 1}},
    {Ease::OutBounce, {0, 0.47265625, 0.765625, 0.97265625, 1}},
    {Ease::InOutBounce, {0, 0.1171875, 0.5, 0.8828125, 1}},
};

} // namespace

TEST(Ease, EveryNamedEaseMatchesItsClosedFormAtQuarters) {
    ASSERT_EQ(std::size(EaseTable), EnumNames(Ease{}).size()) << "every ease has a row";
    for (const EaseCase& c : EaseTable) {
        for (int k = 0; k < 5; ++k) {
            const float t = 0.25f * static_cast<float>(k);
            EXPECT_NEAR(Eases::Evaluate(c.ease, t), c.at[static_cast<std::size_t>(k)], 2e-6)
                << Eases::Name(c.ease) << " at " << t;
        }
    }
}

TEST(Ease, BackOvershootAndElasticShapeFollowTheirParameters) {
    // Out-back with overshoot 2 at t = 0.5: 1 + 3 (-0.5)^3 + 2 (-0.5)^2.
    EXPECT_NEAR(Eases::Evaluate(Ease::OutBack, 0.5f, 2, 0), 1.125, 1e-6);
    EXPECT_NEAR(Eases::Evaluate(Ease::InBack, 0.5f, 0, 0), 0.125, 1e-6) << "no overshoot is cubic";
    // An amplitude below 1 counts as 1; a period of 0 is the default.
    EXPECT_FLOAT_EQ(Eases::Evaluate(Ease::OutElastic, 0.3f, 0.5f, 0),
                    Eases::Evaluate(Ease::OutElastic, 0.3f));
    // A longer period swings less often: at t = 0.15 the default wave is at
    // its crest, a period of 0.6 is not yet.
    EXPECT_GT(Eases::Evaluate(Ease::OutElastic, 0.15f), Eases::Evaluate(Ease::OutElastic, 0.15f, 1, 0.6f));
}

TEST(Ease, NamesRoundTripAndTheKitNamesAreStandardEases) {
    for (const auto& entry : EnumNames(Ease{})) {
        EXPECT_EQ(Eases::FromName(entry.Name), entry.Value) << entry.Name;
        EXPECT_EQ(Eases::Name(entry.Value), entry.Name);
    }
    EXPECT_EQ(Eases::FromName("SmoothIn"), Ease::InQuad);
    EXPECT_EQ(Eases::FromName("SmoothOut"), Ease::OutQuad);
    EXPECT_EQ(Eases::FromName("SmoothBoth"), Ease::InOutSine);
    EXPECT_EQ(Eases::FromName("outquad"), std::nullopt) << "names are exact";
    EXPECT_EQ(Eases::FromName(""), std::nullopt);
    EXPECT_EQ(Eases::Default, Ease::OutQuad);
}

TEST(EaseCurve, CreateCurveIsTheCubicBezierTimingFunction) {
    const EaseCurve css = EaseCurve::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    EXPECT_FLOAT_EQ(css.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(css.Evaluate(1), 1);
    EXPECT_NEAR(css.Evaluate(0.5f), 0.8024034, 1e-6) << "the style sheets' \"ease\"";
    EXPECT_NEAR(css.Evaluate(0.25f), 0.4085106, 1e-5);

    const EaseCurve symmetric = EaseCurve::CreateCurve(0.42f, 0, 0.58f, 1);
    for (float t : {0.1f, 0.2f, 0.3f, 0.45f}) {
        EXPECT_NEAR(symmetric.Evaluate(t) + symmetric.Evaluate(1 - t), 1, 1e-6) << t;
    }
    EXPECT_NEAR(symmetric.Evaluate(0.5f), 0.5, 1e-6);

    // Overshooting handles take the value beyond 1 in between; outside the
    // keys the curve holds its end values.
    const EaseCurve overshoot = EaseCurve::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
    EXPECT_GT(overshoot.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(overshoot.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(overshoot.Evaluate(2), 1);
}

TEST(EaseCurve, HandlesOutsideTheUnitSquareOnXAreClamped) {
    // x1 = -1 reads as 0 and x2 = 2 as 1: the curve of (0, y1, 1, y2).
    const EaseCurve clamped = EaseCurve::CreateCurve(-1, 0.3f, 2, 0.7f);
    const EaseCurve edge = EaseCurve::CreateCurve(0, 0.3f, 1, 0.7f);
    for (float t : {0.0f, 0.01f, 0.2f, 0.5f, 0.8f, 0.99f, 1.0f}) {
        EXPECT_TRUE(std::isfinite(clamped.Evaluate(t))) << t;
        EXPECT_NEAR(clamped.Evaluate(t), edge.Evaluate(t), 1e-6) << t;
    }
    // With handles on the ends' x the middle is the y of the symmetric cubic.
    EXPECT_NEAR(edge.Evaluate(0.5f), 0.5, 1e-4);
    // (0, 0, 1, 1) is the straight line.
    const EaseCurve line = EaseCurve::CreateCurve(0, 0, 1, 1);
    EXPECT_NEAR(line.Evaluate(0.3f), 0.3, 1e-4);
}

TEST(EaseCurve, UnweightedKeysAreHermiteSegmentsAndInfiniteTangentsStep) {
    // Two keys with slopes 0 and 0: the smooth step 3t^2 - 2t^3.
    Keyframe a{0, 0, 0, 0};
    Keyframe b{1, 1, 0, 0};
    const EaseCurve smooth({b, a}); // keys are sorted by time
    EXPECT_NEAR(smooth.Evaluate(0.25f), 3 * 0.0625 - 2 * 0.015625, 1e-6);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5, 1e-6);

    // Three keys with slopes, read between the last two: h00 p0 + h10 m0 + h01 p1 + h11 m1.
    const EaseCurve three({Keyframe{0, 0, 0, 2}, Keyframe{0.5f, 1, -1, -1}, Keyframe{1.5f, 0, 1, 1}});
    const double t = 0.5;
    const double h00 = 2 * t * t * t - 3 * t * t + 1, h10 = t * t * t - 2 * t * t + t;
    const double h01 = -2 * t * t * t + 3 * t * t, h11 = t * t * t - t * t;
    EXPECT_NEAR(three.Evaluate(1.0f), h00 * 1 + h10 * (-1 * 1.0) + h01 * 0 + h11 * (1 * 1.0), 1e-6);
    EXPECT_FLOAT_EQ(three.EndTime(), 1.5f);

    const EaseCurve step({Keyframe{0, 0, 0, INFINITY}, Keyframe{1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 0);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(EaseCurve().Evaluate(0.5f), 0) << "an empty curve";
}

TEST(EaseCurve, WeightedKeysOfADesignFrameFollowTheirHandles) {
    // One key weighted on both sides between two flat ends: the handles of
    // the middle key reach 0.5 of each neighbouring span.
    Keyframe start{0, 0, 0, 0};
    Keyframe middle{0.5f, 1, 0, 0, 0.5f, 0.5f, Keyframe::Weighted::Both};
    Keyframe end{1, 0, 0, 0};
    const EaseCurve curve({start, middle, end});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    // The first segment is the Bezier (0,0) (1/6,0) (0.25,1) (0.5,1) read at x = 0.25.
    const double x1 = 1.0 / 3.0, x2 = 0.5; // normalised handle x of that segment
    double s = 0.5;
    for (int i = 0; i < 60; ++i) {
        const double x = 3 * (1 - s) * (1 - s) * s * x1 + 3 * (1 - s) * s * s * x2 + s * s * s;
        s += (0.5 - x) * 0.5;
    }
    const double y = 3 * (1 - s) * s * s + s * s * s;
    EXPECT_NEAR(curve.Evaluate(0.25f), y, 1e-5);
    EXPECT_NEAR(curve.Evaluate(0.75f), curve.Evaluate(0.25f), 1e-5) << "mirror image";
}
