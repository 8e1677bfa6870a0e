/*
 * Supplies card defaults in which completion is reported synchronously, before LaunchAnimation
 * returns.
 */
#include "ui/elements/AbstractWidgetController.h"

namespace Corvane::UiElements {

void AbstractWidgetController::Initialize(const std::any&) {
    Init();
}

void AbstractWidgetController::LaunchAnimation(std::function<void()> onComplete) {
    // Calling an empty std::function would throw.
    if (onComplete) {
        onComplete();
    }
}

} // namespace Corvane::UiElements
