/*
 * Gives a window its blackout by handing the image to the shared image fade, which does nothing
 * when no image is set.
 */
#include "ui/elements/TransitionWindowBehaviour.h"

#include "engine/GameObject.h"
#include "ui/elements/TransitionTweens.h"

namespace Corvane::UiElements {

void TransitionWindowBehaviour::DescribeCopy(Engine::CopyDescription<TransitionWindowBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&TransitionWindowBehaviour::_contentRect)
        .Reference(&TransitionWindowBehaviour::_contentBlackout);
}

void TransitionWindowBehaviour::PlayContentBlackoutFade(VaneTransitionType type, float duration,
                                                        const Engine::EaseCurve& curve) {
    // The false hides the image once the forward fade completes.
    TransitionTweens::FadeImage(_contentBlackout.Get(), type, duration, curve, false);
}

// Hides the image at once and leaves its alpha alone, so a later fade still finds the value to
// reach.
void TransitionWindowBehaviour::DisableBlackout() {
    if (Engine::Image* image = _contentBlackout.Get()) {
        image->gameObject()->SetActive(false);
    }
}

} // namespace Corvane::UiElements
