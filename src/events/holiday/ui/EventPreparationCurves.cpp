/*
 * Builds each easing curve on the first call that asks for it and hands out the same shared object
 * from then on.
 */
#include "events/holiday/ui/EventPreparationCurves.h"

#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Events::Preparation::EventPreparationCurves {

namespace {

// The arguments are the two inner control points. A y outside 0 to 1 can carry the tween past its
// ends.
Curve Make(float x1, float y1, float x2, float y2) {
    return std::make_shared<const Engine::EaseCurve>(UiElements::AnimationUtils::CreateCurve(x1, y1, x2, y2));
}

} // namespace

// Immutable once built, so sharing them across runtimes holds no state.
const Curve& DefaultCurve() {
    static const Curve curve = Make(0.25f, 0.1f, 0.25f, 1);
    return curve;
}
const Curve& JumpCurve1() {
    static const Curve curve = Make(0.23f, 1.56f, 0.57f, 1.24f);
    return curve;
}
const Curve& JumpCurve2() {
    static const Curve curve = Make(0.13f, 1.45f, 0.4f, 0.99f);
    return curve;
}
const Curve& CustomCurve1() {
    static const Curve curve = Make(0.68f, -0.38f, 0.58f, 1);
    return curve;
}
const Curve& CustomCurve2() {
    // The first y of 3.21 makes the value peak near 1.7 before it settles at 1, so a tween using
    // this must tolerate a large overshoot.
    static const Curve curve = Make(0.6f, 3.21f, 0.43f, 0.87f);
    return curve;
}
const Curve& CustomCurve3() {
    static const Curve curve = Make(0.42f, 0, 0.58f, 1);
    return curve;
}
const Curve& CustomCurve4() {
    static const Curve curve = Make(0.11f, 0.29f, 0.43f, 0.86f);
    return curve;
}
const Curve& CustomCurve5() {
    static const Curve curve = Make(0.42f, 0.01f, 0.99f, 0.99f);
    return curve;
}

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationCurves
