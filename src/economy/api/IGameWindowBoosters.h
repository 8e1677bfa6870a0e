#pragma once

#include "economy/api/BoosterType.h"
#include "economy/api/HandState.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Boosters {

class IBoosterButtonAnimator;
class IBoosterViewController;

// The booster buttons as the game window drives them: it hands over its
// buttons, wires and unwires them with its own subscriptions, and reports
// the rewarded-advert flow and the end of the game. Main thread only.
class IGameWindowBoosters {
public:
    // The window's buttons; any may be null.
    struct Buttons {
        std::shared_ptr<IBoosterViewController> Add, Hint, Hammer;
        std::shared_ptr<IBoosterButtonAnimator> AddAnimator, HintAnimator, HammerAnimator;
    };

    virtual ~IGameWindowBoosters() = default;

    // `getOnboardingState` answers the window's onboarding hand at each call.
    virtual void Init(Buttons buttons, std::function<HandState()> getOnboardingState) = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // The game asked to leave hammer mode: the hammer button goes back.
    virtual void HammerDeactivate() = 0;
    // The end-of-game overlay starts; a lost game keeps the add button above it.
    virtual void OnEndGame(bool isWin) = 0;
    // The advert completed: grants the booster's reward.
    virtual void OnRewardCompleted(BoosterType type) = 0;
    // The rewarded flow ended: after a completed advert, refreshes the button
    // and animates the grant once.
    virtual void OnRewardDone(BoosterType type) = 0;
};

} // namespace Corvane::Tallyrun::Boosters
