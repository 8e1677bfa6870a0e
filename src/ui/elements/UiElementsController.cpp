/*
 * Holds the settings and button animation that controls share, and looks the bound instance up for
 * them. The shorter constructor delegates to the longer one with a newly made default animation.
 */
#include "ui/elements/UiElementsController.h"

#include "core/di/ProjectContext.h"
#include "ui/elements/VaneButtonAnimations.h"

namespace Corvane::UiElements {

UiElementsController::UiElementsController(
    std::shared_ptr<const UiElementsControllerScriptableSettings> settings)
    : UiElementsController(std::move(settings), std::make_shared<VaneButtonDefaultAnimation>()) {}

UiElementsController::UiElementsController(
    std::shared_ptr<const UiElementsControllerScriptableSettings> settings,
    std::shared_ptr<IVaneButtonAnimation> buttonAnimation)
    : _settings(std::move(settings)), _buttonAnimation(std::move(buttonAnimation)) {}

// Tests for a project context before asking it for an instance, so callers get null in both cases:
// no context, or no controller bound.
std::shared_ptr<UiElementsController> UiElementsController::Find() {
    if (!Core::DI::ProjectContext::IsProjectContext()) {
        return nullptr;
    }
    return Core::DI::ProjectContext::TryGetInstance<UiElementsController>();
}

} // namespace Corvane::UiElements
