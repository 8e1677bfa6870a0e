#pragma once

#include "core/di/Bindable.h"
#include "ui/elements/IVaneButtonAnimation.h"
#include "ui/elements/UiElementsControllerScriptableSettings.h"

#include <memory>

namespace Corvane::UiElements {

// The kit's shared service: its settings and the kit-wide button animation.
// Bound in the project context at start-up; the kit's controls look it up
// there and carry on without it when none is bound.
class UiElementsController : public virtual Core::Bindable {
public:
    // Makes the default colour animation (0.15 s press, 0.3 s release).
    explicit UiElementsController(std::shared_ptr<const UiElementsControllerScriptableSettings> settings);
    UiElementsController(std::shared_ptr<const UiElementsControllerScriptableSettings> settings,
                         std::shared_ptr<IVaneButtonAnimation> buttonAnimation);

    const std::shared_ptr<const UiElementsControllerScriptableSettings>& Settings() const {
        return _settings;
    }
    const std::shared_ptr<IVaneButtonAnimation>& ButtonAnimation() const { return _buttonAnimation; }

    // The controller bound in the project context, or null.
    static std::shared_ptr<UiElementsController> Find();

private:
    std::shared_ptr<const UiElementsControllerScriptableSettings> _settings;
    std::shared_ptr<IVaneButtonAnimation> _buttonAnimation;
};

} // namespace Corvane::UiElements
