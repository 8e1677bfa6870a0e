/*
 * Owns the add, hint and hammer controllers and passes the window's calls on to them. The active
 * booster is kept here, where the hammer controller reads and changes it through its reference to
 * the facade. A rewarded advert arrives in two steps: OnRewardCompleted grants and remembers the
 * amount, then OnRewardDone refreshes the button and may animate the counter.
 */
#include "economy/boosters/BoosterFacade.h"

#include "base/Exceptions.h"
#include "economy/boosters/AddBoosterController.h"
#include "economy/boosters/BoosterControllerBase.h"
#include "economy/boosters/HammerBoosterController.h"
#include "economy/boosters/HintBoosterController.h"
#include "economy/params/ExtendedParamsProvider.h"

namespace Corvane::Tallyrun::Boosters {

BoosterFacade::BoosterFacade(BoosterServices services)
    : _services(std::move(services)), _add(std::make_shared<AddBoosterController>(_services)),
      _hint(std::make_shared<HintBoosterController>(_services, *this)),
      _hammer(std::make_shared<HammerBoosterController>(_services, *this)) {
    // Each controller refers to the other, so the links are set once both exist. They are bare
    // pointers: neither controller owns the other.
    _hint->SetHammerController(_hammer.get());
    _hammer->SetHintController(_hint.get());
}

void BoosterFacade::Init(Buttons buttons, std::function<HandState()> getOnboardingState) {
    _add->Init(std::move(buttons.Add), std::move(buttons.AddAnimator));
    // The callback is passed on as it is here and moved only at its last use below; the reverse
    // order would hand the hint a moved-from function.
    _hint->Init(std::move(buttons.Hint), std::move(buttons.HintAnimator), getOnboardingState);
    _hammer->Init(std::move(buttons.Hammer), std::move(buttons.HammerAnimator),
                  std::move(getOnboardingState));
}

void BoosterFacade::AttachHost(Gameplay::IBoosterHost* host) {
    _add->AttachHost(host);
    _hint->AttachHost(host);
    _hammer->AttachHost(host);
}

void BoosterFacade::TryAddBonusHints() {
    _hint->TryAddBonusHints(_isSubscribed);
}

void BoosterFacade::Subscribe() {
    _isSubscribed = true;
    _add->Subscribe();
    _hint->Subscribe();
    _hammer->Subscribe();
}

void BoosterFacade::Unsubscribe() {
    _isSubscribed = false;
    _add->Unsubscribe();
    _hint->Unsubscribe();
    _hammer->Unsubscribe();
}

void BoosterFacade::HammerDeactivate() {
    _hammer->HammerDeactivate();
}

void BoosterFacade::OnEndGame(bool isWin) {
    _add->OnEndGame(isWin);
}

BoosterControllerBase* BoosterFacade::Find(BoosterType type) const {
    switch (type) {
    case BoosterType::Add:
        return _add.get();
    case BoosterType::Hint:
        return _hint.get();
    case BoosterType::Hammer:
        return _hammer.get();
    default:
        return nullptr;
    }
}

void BoosterFacade::OnRewardCompleted(BoosterType type) {
    // The add controller is no IBoosterWithAds, so Add ends in the same exception as an unknown
    // type.
    auto* booster = dynamic_cast<IBoosterWithAds*>(Find(type));
    const std::string message = "Specified argument was out of the range of valid values. Actual value was " +
                                std::to_string(static_cast<int>(type)) + ".";
    if (!booster) {
        throw Base::ArgumentOutOfRangeException("boosterType", message);
    }
    // A standard exception from the grant is reported as a bad type; the flag and the remembered
    // amount then keep their former values.
    try {
        _latestRewardAmount = booster->OnRewarded();
    } catch (const std::exception&) {
        throw Base::ArgumentOutOfRangeException("boosterType", message);
    }
    _isBoosterApplied = true;
}

void BoosterFacade::OnRewardDone(BoosterType type) {
    BoosterControllerBase* booster = Find(type);
    if (!_isBoosterApplied || !booster) {
        return;
    }
    // Once per completed advert: a later done (an advert closed early)
    // animates nothing.
    _isBoosterApplied = false;
    booster->UpdateView();
    if (_services.Params->GetIsHintAnimationsEnabled()) {
        // The grant is already in the current value: 5 held after a reward of 3 counts from 2 to
        // 5.
        booster->Animate(booster->CurrentValue() - _latestRewardAmount, booster->CurrentValue());
    }
}

} // namespace Corvane::Tallyrun::Boosters
