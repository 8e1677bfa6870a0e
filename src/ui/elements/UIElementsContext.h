#pragma once

#include "core/di/ScriptableContext.h"
#include "ui/elements/UiElementsControllerScriptableSettings.h"

#include <memory>

namespace Corvane::UiElements {

// The kit's asset context: attached to the project context, it binds the
// kit's controller over the settings it was made with when the project
// context sets up its container. Null settings are ArgumentNullException.
class UIElementsContext final : public Core::DI::ScriptableContext {
public:
    explicit UIElementsContext(std::shared_ptr<const UiElementsControllerScriptableSettings> settings);

protected:
    void InitContainer() override;

private:
    const std::shared_ptr<const UiElementsControllerScriptableSettings>
        _uiElementsControllerScriptableSettings;
};

} // namespace Corvane::UiElements
