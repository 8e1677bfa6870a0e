/*
 * Tweens the alpha of a frame image to 1 or 0 and keeps its red, green and blue. Both public calls
 * share one fade, which raises a running flag that the tween's completion lowers; without a frame
 * no tween starts and the flag is untouched.
 */
#include "economy/ui/BoosterViewActivationAnimator.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Boosters::Views {

void BoosterViewActivationAnimator::DescribeCopy(Engine::CopyDescription<BoosterViewActivationAnimator>& d) {
    d.Base<Engine::Behaviour>().Reference(&BoosterViewActivationAnimator::_activeFrame);
}

void BoosterViewActivationAnimator::ActivateWithAnimation(float duration) {
    Fade(1, duration);
}

Engine::Tween BoosterViewActivationAnimator::DeactivateWithAnimation(float duration) {
    return Fade(0, duration);
}

Engine::Tween BoosterViewActivationAnimator::Fade(float alpha, float duration) {
    Engine::Image* frame = _activeFrame.Get();
    if (!frame) {
        return {};
    }
    _isAnimationActive = true;
    Engine::Color target = frame->color();
    target.a = alpha;
    Engine::Tween fade = Engine::Tweens::GraphicColor(frame, target, duration);
    // The callback holds a handle instead of `this`, so a completion arriving after the animator
    // is gone finds null.
    Engine::Handle<BoosterViewActivationAnimator> self;
    self = this;
    fade.OnComplete([self] {
        if (BoosterViewActivationAnimator* animator = self.Get())
            animator->_isAnimationActive = false;
    });
    fade.SetLink(gameObject());
    return fade;
}

} // namespace Corvane::Tallyrun::Boosters::Views
