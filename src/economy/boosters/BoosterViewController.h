#pragma once

#include "economy/boosters/IBoosterViewDataProvider.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Boosters {

// A booster button of the game window, as its controller drives it. The
// game window owns it; the economy never draws.
class BoosterViewController {
public:
    virtual ~BoosterViewController() = default;

    // Shows or hides the button's object.
    virtual void SetShown(bool shown) = 0;
    // Binds the button to its view data (also while it stays hidden).
    virtual void Init(std::shared_ptr<IBoosterViewDataProvider> dataProvider) = 0;
    virtual void UpdateView() = 0;
    // A button whose logic is off looks normal but ignores clicks.
    virtual bool IsLogicEnabled() const = 0;
    virtual void SetIsLogicEnabled(bool enabled) = 0;
    // `onClick` runs for each click until Unsubscribe.
    virtual void Subscribe(std::function<void()> onClick) = 0;
    virtual void Unsubscribe() = 0;
    // The hammer's active frame and its tooltip (shown with whatever text it holds).
    virtual void SetActiveFrame(bool active) = 0;
    virtual void SetTooltipShown(bool shown) = 0;
    // Moves the button under the parent of the end-of-game overlay, keeping
    // its place on the screen, so it stays above the dimming.
    virtual void MoveAboveEndGameOverlay() = 0;
};

// The counter and effects of a booster button.
class BoosterAnimationController {
public:
    virtual ~BoosterAnimationController() = default;

    // Counts from `from` to `to` after `delay` seconds.
    virtual void Animate(std::int32_t from, std::int32_t to, float delay) = 0;
    // The add button's bounce after `delay` seconds.
    virtual void Bounce(float delay) = 0;
    // The hint's no-pair emotion: `action` at once, `actionUnlock` and then
    // `onComplete` 2.1 s later. A button without the emotion runs nothing.
    virtual void PlayHintAnimationEmotion(std::function<void()> action, std::function<void()> actionUnlock,
                                          std::function<void()> onComplete, bool isOnboarding) = 0;
    // The delay of the add bounce after a hint: 2.1 s with the emotion, else 0.
    virtual float GetAddBounceDelay(bool isEmotion) const = 0;
};

} // namespace Corvane::Tallyrun::Boosters
