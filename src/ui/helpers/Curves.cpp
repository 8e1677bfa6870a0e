/*
 * Builds each shared curve on the first call of its function and hands out that same immutable
 * object on later calls, so tweens can share it without copying.
 */
#include "ui/helpers/Curves.h"

namespace Corvane::Tallyrun::UI::Curves {

namespace {

std::shared_ptr<const Engine::EaseCurve> Make(float x1, float y1, float x2, float y2) {
    return std::make_shared<const Engine::EaseCurve>(Engine::EaseCurve::CreateCurve(x1, y1, x2, y2));
}

} // namespace

const std::shared_ptr<const Engine::EaseCurve>& Default() {
    // The function-local static is initialised once, even with concurrent first calls, and keeps
    // its own reference for the program's life.
    static const auto curve = Make(0.25f, 0.1f, 0.25f, 1);
    return curve;
}

const std::shared_ptr<const Engine::EaseCurve>& EaseBoth() {
    static const auto curve = Make(0.42f, 0, 0.58f, 1);
    return curve;
}

const std::shared_ptr<const Engine::EaseCurve>& EaseIn() {
    static const auto curve = Make(0.42f, 0, 0.99999f, 0.99999f);
    return curve;
}

const std::shared_ptr<const Engine::EaseCurve>& EaseOut() {
    static const auto curve = Make(0.0001f, 0.0001f, 0.58f, 1);
    return curve;
}

} // namespace Corvane::Tallyrun::UI::Curves
