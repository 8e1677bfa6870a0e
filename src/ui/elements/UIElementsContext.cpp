/*
 * Rejects null settings at construction, so InitContainer can build the controller from them
 * without a check.
 */
#include "ui/elements/UIElementsContext.h"

#include "base/Exceptions.h"
#include "ui/elements/UiElementsController.h"

namespace Corvane::UiElements {

UIElementsContext::UIElementsContext(std::shared_ptr<const UiElementsControllerScriptableSettings> settings)
    : _uiElementsControllerScriptableSettings(std::move(settings)) {
    // Tests the member, not the parameter, which has already been moved from.
    if (!_uiElementsControllerScriptableSettings) {
        throw Base::ArgumentNullException("settings");
    }
}

void UIElementsContext::InitContainer() {
    Bind<UiElementsController>(
        std::make_shared<UiElementsController>(_uiElementsControllerScriptableSettings));
}

} // namespace Corvane::UiElements
