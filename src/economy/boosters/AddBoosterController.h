#pragma once

#include "economy/boosters/BoosterControllerBase.h"

#include <memory>

namespace Corvane::Tallyrun::Boosters {

// The add button: asks the running game for its add step, bounces when the
// game suggests adding and stays above the overlay of a lost game.
class AddBoosterController final : public BoosterControllerBase {
public:
    using BoosterControllerBase::BoosterControllerBase;

    BoosterType Type() const override { return BoosterType::Add; }

    void Init(std::shared_ptr<IBoosterViewController> button,
              std::shared_ptr<IBoosterButtonAnimator> animator);
    // At the start of the end-of-game animation; a loss keeps the button
    // above the overlay.
    void OnEndGame(bool isWin);
    void AddButtonBounceAnimation(float delay);

protected:
    std::shared_ptr<IBoosterViewDataProvider> GetDataProvider() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override { _subscriptions.clear(); }
    void OnClick() override;

private:
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Boosters
