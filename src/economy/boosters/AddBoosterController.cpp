/*
 * Links the add button to the game in both directions: a click leaves as a signal to gameplay, and
 * a show-animation signal from the view receiver comes back as a bounce. Init supplies the button
 * and animator; either may be null, so the later steps test them first.
 */
#include "economy/boosters/AddBoosterController.h"

#include "economy/api/ICoinsFacade.h"
#include "economy/api/IStoreRepository.h"
#include "economy/boosters/BoosterViewDataProviders.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "session/api/ISignalsToGameplaySender.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/platform/IConfigController.h"

namespace Corvane::Tallyrun::Boosters {

void AddBoosterController::OnClick() {
    Services.GameplaySender->SendAddPointsClick();
}

void AddBoosterController::Init(std::shared_ptr<IBoosterViewController> button,
                                std::shared_ptr<IBoosterButtonAnimator> animator) {
    SetButton(std::move(button), std::move(animator));
    Activate(true);
}

std::shared_ptr<IBoosterViewDataProvider> AddBoosterController::GetDataProvider() {
    return std::make_shared<AddButtonViewDataProvider>(Services.GameProfile);
}

void AddBoosterController::OnSubscribe() {
    // Emptied first, so that after a repeated call the list holds one subscription instead of two.
    _subscriptions.clear();
    // The handler captures this, so it must not be called after the controller is gone.
    _subscriptions.push_back(Services.ViewReceiver->SubscribeAddShowAnimation(
        [this](float delay) { AddButtonBounceAnimation(delay); }));
}

void AddBoosterController::OnEndGame(bool isWin) {
    if (!isWin && View()) {
        View()->MoveAboveEndGameOverlay();
    }
}

void AddBoosterController::AddButtonBounceAnimation(float delay) {
    if (Animator()) {
        Animator()->BounceAnimation(delay);
    }
}

} // namespace Corvane::Tallyrun::Boosters
