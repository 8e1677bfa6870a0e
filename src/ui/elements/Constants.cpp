/*
 * Builds the default curve on first use and returns that same instance afterwards.
 */
#include "ui/elements/Constants.h"

namespace Corvane::UiElements::Constants {

const Engine::EaseCurve& DefaultCurve() {
    static const Engine::EaseCurve curve = Engine::EaseCurve::CreateCurve(0.25f, 0.1f, 0.25f, 1.0f);
    return curve;
}

} // namespace Corvane::UiElements::Constants
