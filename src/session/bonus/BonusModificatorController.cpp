/*
 * Drives one card of a bonus offer. Setup stores the card's data, makes or reuses the view and
 * connects its two buttons; ShowState then moves the card between states. A pick leaves through
 * OnBonusChosen, either at once from the body button or after an advert from the rewarded button.
 * Dispose cuts the connections to the view and to any advert still running.
 */
#include "session/bonus/BonusModificatorController.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

// Cards with ids 0, 1 and 2 start after 0, 0.15 and 0.3 seconds, so they are revealed one after
// another.
constexpr float WheelDelayPerCard = 0.15f;
constexpr const char* RewardedKey = "choose_bonus";

} // namespace

BonusModificatorController::BonusModificatorController(
    std::shared_ptr<Platform::IRewardedWrapper> rewardedWrapper,
    std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider)
    : _rewardedWrapper(std::move(rewardedWrapper)),
      _extendedParamsProvider(std::move(extendedParamsProvider)) {
    if (!_rewardedWrapper) {
        throw Base::ArgumentNullException("rewardedWrapper");
    }
    if (!_extendedParamsProvider) {
        throw Base::ArgumentNullException("extendedParamsProvider");
    }
}

void BonusModificatorController::Setup(BonusModificatorViewState state, const ViewFactory& createView,
                                       std::int32_t id, const BonusModificatorData& bonus,
                                       const BonusModificatorCatalog& catalog, bool isStage) {
    _state = state;
    _id = id;
    _isStage = isStage;
    _chosenBonus = bonus;
    // Forgets an advert completed for the card's previous bonus; otherwise a later FinallyDone
    // could pick the new bonus without one.
    _isCompleteAd = false;
    if (!_view) {
        _view = createView();
        if (!_view) {
            throw Base::InvalidOperationException("The card template made no view");
        }
    } else {
        _view->ResetScale();
    }
    _view->Setup(state, bonus, catalog, isStage, WheelDelayPerCard * static_cast<float>(id));
    // These assignments replace the subscriptions of the previous Setup, so a reused view does not
    // report one click twice.
    _bodyClicked = _view->SubscribeBodyClicked([this] { OnBodyButtonClick(); });
    _chooseClicked = _view->SubscribeChooseClicked([this] { OnRewardedButtonClick(); });
}

// A card in ReadyChoose refuses ReadyChoose but accepts Hide. A Chosen card refuses everything
// except Hide, and a Hide request passes even when the card is already hidden.
std::optional<Core::Tasks::Task<>> BonusModificatorController::ShowState(BonusModificatorViewState state) {
    using enum BonusModificatorViewState;
    if (!_view) {
        return std::nullopt;
    }
    // Turns false only for a Chosen card that is hidden while common tags are enabled or its bonus
    // is permanent.
    bool hideAll = true;
    if (_state == Chosen) {
        if (state != Hide) {
            return std::nullopt;
        }
        // A picked card stays to fly to the tag bar when it will get a tag.
        hideAll =
            !_extendedParamsProvider->GetChooseBonusShowCommonTagsEnabled() && !_chosenBonus.IsPermanent;
    } else if (state == _state && state != Hide) {
        return std::nullopt;
    }
    // The state changes before the returned task has run, so State() and the checks above already
    // see the new state during the animation.
    _state = state;
    return _view->SetState(state, true, hideAll);
}

void BonusModificatorController::DisableInteraction() {
    if (_view) {
        _view->SetBodyInteractable(false);
    }
}

// The subscriptions came from the view, so they are dropped before it is destroyed. A second call
// finds no view and does nothing more, which lets the destructor call it after an explicit
// Dispose.
void BonusModificatorController::Dispose() {
    _bodyClicked.Reset();
    _chooseClicked.Reset();
    if (_self) {
        *_self = nullptr;
    }
    if (_view) {
        _view->Destroy();
        _view.reset();
    }
}

// A tap counts only in ReadyChoose; in any other state it is ignored.
void BonusModificatorController::OnBodyButtonClick() {
    if (_state == BonusModificatorViewState::ReadyChoose) {
        OnBonusChosen.Invoke(_id);
    }
}

void BonusModificatorController::OnRewardedButtonClick() {
    // The callback takes a copy of the shared pointer rather than this, because the advert can
    // outlast the card.
    _rewardedWrapper->GetReward(RewardedKey, [self = _self](Platform::RewardedState state, std::int32_t count,
                                                            const std::string& fallbackData,
                                                            const std::string& additionalData) {
        if (*self) {
            (*self)->AfterRewardVideo(state, count, fallbackData, additionalData);
        }
    });
}

// Needs two calls for a pick: CompletedAd only sets the flag, and FinallyDone reports the card if
// the flag is set. A FinallyDone on its own, with no completed advert, picks nothing.
void BonusModificatorController::AfterRewardVideo(Platform::RewardedState state, std::int32_t,
                                                  const std::string&, const std::string&) {
    if (state == Platform::RewardedState::CompletedAd) {
        _isCompleteAd = true;
    } else if (state == Platform::RewardedState::FinallyDone && _isCompleteAd) {
        OnBonusChosen.Invoke(_id);
    }
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
