#include "ui/elements/TransitionWindowBehaviour.h"

#include "engine/GameObject.h"
#include "ui/elements/TransitionTweens.h"

namespace Corvane::UiElements {

void TransitionWindowBehaviour::PlayContentBlackoutFade(VaneTransitionType type, float duration,
                                                        const Engine::EaseCurve& curve) {
    TransitionTweens::FadeImage(_contentBlackout.Get(), type, duration, curve, false);
}

void TransitionWindowBehaviour::DisableBlackout() {
    if (Engine::Image* image = _contentBlackout.Get()) {
        image->gameObject()->SetActive(false);
    }
}

} // namespace Corvane::UiElements
