#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "ui/elements/IAnimatedTransitionWindow.h"

namespace Corvane::UiElements {

// On a window's template: the content rectangle the kit's slides move, and
// the full-size blackout image whose authored alpha is the darkening to reach.
class TransitionWindowBehaviour : public Engine::Behaviour, public IAnimatedTransitionWindow {
public:
    static void DescribeCopy(Engine::CopyDescription<TransitionWindowBehaviour>& d);

    Engine::Handle<Engine::RectTransform> _contentRect;
    Engine::Handle<Engine::Image> _contentBlackout;

    Engine::RectTransform* GetContent() override { return _contentRect.Get(); }
    void PlayContentBlackoutFade(VaneTransitionType type, float duration,
                                 const Engine::EaseCurve& curve) override;
    void DisableBlackout() override;
};

} // namespace Corvane::UiElements
