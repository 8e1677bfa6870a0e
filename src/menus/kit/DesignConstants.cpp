#include "menus/kit/DesignConstants.h"

namespace Corvane::Tallyrun::UI::DesignConstants {

Engine::EaseCurve CreateCurve(float x1, float y1, float x2, float y2) {
    return Engine::EaseCurve::CreateCurve(x1, y1, x2, y2);
}

namespace {

// One curve per set of control points, made on first use.
template <float X1, float Y1, float X2, float Y2> const Curve& Cached() {
    static const Curve curve = std::make_shared<const Engine::EaseCurve>(CreateCurve(X1, Y1, X2, Y2));
    return curve;
}

} // namespace

const Curve& CurveLivesBar() {
    return Cached<0.23f, 1.25f, 0.54f, 1.5f>();
}
const Curve& CurveHintCounter() {
    return Cached<0.55f, 0.05f, 0.67f, 0.19f>();
}
const Curve& CurveWin() {
    return Cached<0.29f, 1.53f, 0.63f, 1.18f>();
}
const Curve& CurveFadeOut() {
    return Cached<0.64f, 0.04f, 0.35f, 1.0f>();
}
const Curve& CurveDefault() {
    return Cached<0.25f, 0.1f, 0.25f, 1.0f>();
}
const Curve& CurveChoose() {
    return Cached<0.23f, 1.82f, 0.74f, 0.99f>();
}
const Curve& CurveShowModifier() {
    return Cached<0.23f, 1.95f, 0.72f, 0.75f>();
}
const Curve& CurveShowRewarded() {
    return Cached<0.23f, 1.56f, 0.57f, 1.24f>();
}
const Curve& CurveShowRemoveNumberSize() {
    return Cached<0.42f, 0.0f, 0.58f, 1.6f>();
}
const Curve& CurveShowRemoveNumberSizeEnd() {
    return Cached<0.2f, 1.8f, 0.5f, 1.5f>();
}
const Curve& CurveBoth() {
    return Cached<0.42f, 0.0f, 0.58f, 1.0f>();
}
const Curve& CurveShowRemoveNumberOut() {
    return Cached<0.0f, 0.0f, 0.58f, 1.0f>();
}
const Curve& CurveShowBonuses() {
    return Cached<0.45f, 2.0f, 0.68f, 0.78f>();
}
const Curve& CurveFastAppearScale() {
    return Cached<0.23f, 1.56f, 0.57f, 1.24f>();
}

} // namespace Corvane::Tallyrun::UI::DesignConstants
