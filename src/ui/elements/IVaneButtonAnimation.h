#pragma once

#include "engine/tween/Tween.h"
#include "ui/elements/VaneButtonStyle.h"

#include <optional>

namespace Corvane::UiElements {

class VaneAnimatedButton;

// A button's press animation. Each transition answers the sequence it
// started, or none (instant, or nothing to do).
class IVaneButtonAnimation {
public:
    virtual ~IVaneButtonAnimation() = default;
    virtual std::optional<Engine::Sequence> TransitionToPressed(VaneAnimatedButton& button, bool instant) = 0;
    virtual std::optional<Engine::Sequence> TransitionToNormal(VaneAnimatedButton& button, bool instant) = 0;
    virtual std::optional<Engine::Sequence> TransitionToDisabled(VaneAnimatedButton& button,
                                                                 bool instant) = 0;
    virtual std::optional<Engine::Sequence> UpdateColors(VaneAnimatedButton& button, VaneButtonState state,
                                                         float duration, bool instant) = 0;
};

} // namespace Corvane::UiElements
