/*
 * Builds the shared easing curves from cubic-Bezier handles. Each accessor holds a function-local
 * static, which C++ initialises once even when threads race to the first call, and returns a
 * reference to that same shared pointer from then on. MakeCurve wraps the value from CreateCurve
 * in a pointer to const, so callers share one curve and cannot alter it through the pointer.
 */
#include "menus/kit/DesignConstants.h"

namespace Corvane::Tallyrun::UI::DesignConstants {

Engine::EaseCurve CreateCurve(float x1, float y1, float x2, float y2) {
    return Engine::EaseCurve::CreateCurve(x1, y1, x2, y2);
}

namespace {

Curve MakeCurve(float x1, float y1, float x2, float y2) {
    return std::make_shared<const Engine::EaseCurve>(CreateCurve(x1, y1, x2, y2));
}

} // namespace

// Each curve is made on first use and kept (clang 14 takes no float template
// arguments, so each function holds its own).
const Curve& CurveLivesBar() {
    static const Curve curve = MakeCurve(0.23f, 1.25f, 0.54f, 1.5f);
    return curve;
}
const Curve& CurveHintCounter() {
    // Both handles lie low, so progress lags behind time: at parameter 0.5 the curve is at about x
    // 0.58 and y 0.22.
    static const Curve curve = MakeCurve(0.55f, 0.05f, 0.67f, 0.19f);
    return curve;
}
const Curve& CurveWin() {
    static const Curve curve = MakeCurve(0.29f, 1.53f, 0.63f, 1.18f);
    return curve;
}
const Curve& CurveFadeOut() {
    static const Curve curve = MakeCurve(0.64f, 0.04f, 0.35f, 1.0f);
    return curve;
}
const Curve& CurveDefault() {
    static const Curve curve = MakeCurve(0.25f, 0.1f, 0.25f, 1.0f);
    return curve;
}
const Curve& CurveChoose() {
    static const Curve curve = MakeCurve(0.23f, 1.82f, 0.74f, 0.99f);
    return curve;
}
const Curve& CurveShowModifier() {
    static const Curve curve = MakeCurve(0.23f, 1.95f, 0.72f, 0.75f);
    return curve;
}
const Curve& CurveShowRewarded() {
    static const Curve curve = MakeCurve(0.23f, 1.56f, 0.57f, 1.24f);
    return curve;
}
const Curve& CurveShowRemoveNumberSize() {
    // The second handle's y of 1.6 carries the value past 1 before it settles: at parameter 0.8, y
    // is 0.6144 + 0.512, about 1.13.
    static const Curve curve = MakeCurve(0.42f, 0.0f, 0.58f, 1.6f);
    return curve;
}
const Curve& CurveShowRemoveNumberSizeEnd() {
    static const Curve curve = MakeCurve(0.2f, 1.8f, 0.5f, 1.5f);
    return curve;
}
const Curve& CurveBoth() {
    static const Curve curve = MakeCurve(0.42f, 0.0f, 0.58f, 1.0f);
    return curve;
}
const Curve& CurveShowRemoveNumberOut() {
    static const Curve curve = MakeCurve(0.0f, 0.0f, 0.58f, 1.0f);
    return curve;
}
const Curve& CurveShowBonuses() {
    static const Curve curve = MakeCurve(0.45f, 2.0f, 0.68f, 0.78f);
    return curve;
}
const Curve& CurveFastAppearScale() {
    // Same four numbers as CurveShowRewarded, but a separate object, so either can be changed
    // alone.
    static const Curve curve = MakeCurve(0.23f, 1.56f, 0.57f, 1.24f);
    return curve;
}

} // namespace Corvane::Tallyrun::UI::DesignConstants
