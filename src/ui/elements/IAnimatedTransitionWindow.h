#pragma once

#include "engine/tween/EaseCurve.h"
#include "ui/elements/VaneTransitionTypes.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::UiElements {

// A window that moves a content rectangle instead of itself and darkens
// that content while another window slides over it.
class IAnimatedTransitionWindow {
public:
    virtual ~IAnimatedTransitionWindow() = default;
    // May be null: the window's own rectangle moves then.
    virtual Engine::RectTransform* GetContent() = 0;
    virtual void PlayContentBlackoutFade(VaneTransitionType type, float duration,
                                         const Engine::EaseCurve& curve) = 0;
    virtual void DisableBlackout() = 0;
};

} // namespace Corvane::UiElements
