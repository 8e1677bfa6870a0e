#pragma once

#include "engine/tween/EaseCurve.h"
#include "ui/elements/VaneTransitionTypes.h"

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::UiElements {

// A modal sheet: its rectangle, the dimming behind it and two blackouts
// (over its content and over the whole sheet) that the modal transitions
// drive.
class IAnimatedModalWindow {
public:
    virtual ~IAnimatedModalWindow() = default;
    // May be null.
    virtual Engine::RectTransform* GetContent() = 0;
    virtual void PlayBackgroundFade(VaneTransitionType type, float duration,
                                    const Engine::EaseCurve& curve) = 0;
    virtual void DisableBackground() = 0;
    virtual void EnableBackground() = 0;
    virtual void PlayModalFullBlackout(VaneTransitionType type, float duration,
                                       const Engine::EaseCurve& curve) = 0;
    virtual void PlayModalContentBlackout(VaneTransitionType type, float duration,
                                          const Engine::EaseCurve& curve) = 0;
    virtual void SetMask(bool isOn) = 0;
};

} // namespace Corvane::UiElements
