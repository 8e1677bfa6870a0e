#pragma once

#include "economy/api/IBoosterAnimationController.h"

#include <functional>

namespace Corvane::Tallyrun::Boosters {

// The counter and effects of a booster button.
class IBoosterButtonAnimator : public IBoosterAnimationController {
public:
    // The add button's bounce after `delay` seconds.
    virtual void BounceAnimation(float delay) = 0;
    // The hint's no-pair emotion: `action` at once, `actionUnlock` and then
    // `onComplete` 2.1 s later. A button without the emotion runs nothing.
    virtual void PlayHintAnimationEmotion(std::function<void()> action, std::function<void()> actionUnlock,
                                          std::function<void()> onComplete, bool isOnboarding) = 0;
    // The delay of the add bounce after a hint: 2.1 s with the emotion, else 0.
    virtual float GetAddBounceDelay(bool isEmotion) const = 0;
};

} // namespace Corvane::Tallyrun::Boosters
