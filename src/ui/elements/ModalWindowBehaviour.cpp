#include "ui/elements/ModalWindowBehaviour.h"

#include "engine/GameObject.h"
#include "engine/core/ScreenUtils.h"
#include "ui/elements/TransitionTweens.h"

namespace Corvane::UiElements {

void ModalWindowBehaviour::DescribeCopy(Engine::CopyDescription<ModalWindowBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&ModalWindowBehaviour::_contentRect)
        .Reference(&ModalWindowBehaviour::_contentBlackout)
        .Reference(&ModalWindowBehaviour::_fullBlackout)
        .Reference(&ModalWindowBehaviour::_background)
        .Reference(&ModalWindowBehaviour::_mask)
        .Reference(&ModalWindowBehaviour::_maskGraphic);
}

void ModalWindowBehaviour::PlayBackgroundFade(VaneTransitionType type, float duration,
                                              const Engine::EaseCurve& curve) {
    TransitionTweens::FadeImage(_background.Get(), type, duration, curve, Utils::ScreenUtils::IsTablet());
}

void ModalWindowBehaviour::DisableBackground() {
    if (Engine::Image* image = _background.Get()) {
        image->gameObject()->SetActive(false);
    }
}

void ModalWindowBehaviour::EnableBackground() {
    if (Engine::Image* image = _background.Get()) {
        image->gameObject()->SetActive(true);
    }
}

void ModalWindowBehaviour::PlayModalFullBlackout(VaneTransitionType type, float duration,
                                                 const Engine::EaseCurve& curve) {
    TransitionTweens::FadeGroup(_fullBlackout.Get(), type, duration, curve, false);
}

void ModalWindowBehaviour::PlayModalContentBlackout(VaneTransitionType type, float duration,
                                                    const Engine::EaseCurve& curve) {
    TransitionTweens::FadeGroup(_contentBlackout.Get(), type, duration, curve, true);
}

void ModalWindowBehaviour::SetMask(bool isOn) {
    if (Engine::Graphic* graphic = _maskGraphic.Get()) {
        graphic->SetEnabled(isOn);
    }
    if (Engine::Mask* mask = _mask.Get()) {
        mask->SetEnabled(isOn);
    }
}

void ModalWindowBehaviour::OnDisable() {
    if (Engine::RectTransform* content = _contentRect.Get()) {
        content->SetLocalScale({1, 1, 1});
    }
    if (Engine::CanvasGroup* group = _contentBlackout.Get()) {
        group->SetAlpha(0);
    }
    if (Engine::CanvasGroup* group = _fullBlackout.Get()) {
        group->SetAlpha(0);
    }
}

} // namespace Corvane::UiElements
