#pragma once

#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/render/Mask.h"
#include "ui/elements/IAnimatedModalWindow.h"

namespace Corvane::UiElements {

// On a modal sheet's template. Every deactivation puts the sheet back clean
// (scale 1, both blackouts at 0), so a sheet that was shrunk or darkened under
// another one shows normally the next time.
class ModalWindowBehaviour : public Engine::Behaviour, public IAnimatedModalWindow {
public:
    static void DescribeCopy(Engine::CopyDescription<ModalWindowBehaviour>& d);

    Engine::Handle<Engine::RectTransform> _contentRect;
    Engine::Handle<Engine::CanvasGroup> _contentBlackout;
    Engine::Handle<Engine::CanvasGroup> _fullBlackout;
    // Its authored alpha is the dimming to reach.
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Mask> _mask;
    Engine::Handle<Engine::Graphic> _maskGraphic;

    Engine::RectTransform* GetContent() override { return _contentRect.Get(); }
    // On a tablet a forward fade leaves the dimming visible behind the sheet.
    void PlayBackgroundFade(VaneTransitionType type, float duration, const Engine::EaseCurve& curve) override;
    void DisableBackground() override;
    void EnableBackground() override;
    // Keeps its end alpha.
    void PlayModalFullBlackout(VaneTransitionType type, float duration,
                               const Engine::EaseCurve& curve) override;
    // Ends at alpha 0 whichever way it ran.
    void PlayModalContentBlackout(VaneTransitionType type, float duration,
                                  const Engine::EaseCurve& curve) override;
    void SetMask(bool isOn) override;

protected:
    void OnDisable() override;
};

} // namespace Corvane::UiElements
