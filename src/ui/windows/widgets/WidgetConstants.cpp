/*
 * Builds each easing curve inside its accessor as a function-local static, so CreateCurve never
 * runs during static initialisation and every call returns the same object by reference, valid
 * until the program's static objects are destroyed.
 */
#include "ui/windows/widgets/WidgetConstants.h"

#include "ui/elements/AnimationUtils.h"

namespace Corvane::VaneUI::Widgets::Constants::Animations {

const Engine::EaseCurve& DefaultCurve() {
    static const Engine::EaseCurve curve = UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1);
    return curve;
}

const Engine::EaseCurve& RewardBadgeMoveCurve() {
    static const Engine::EaseCurve curve = UiElements::AnimationUtils::CreateCurve(0.6f, -1, 0.85f, 1);
    return curve;
}

const Engine::EaseCurve& AdBadgeScaleCurve() {
    static const Engine::EaseCurve curve = UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.64f, 1.59f);
    return curve;
}

} // namespace Corvane::VaneUI::Widgets::Constants::Animations
