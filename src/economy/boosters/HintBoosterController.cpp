/*
 * Turns a click on the hint button into an onboarding tooltip, a repeat of the hint already
 * active, or a new hint paid from the held amount or through the coins and advert path. UseBooster
 * does the showing: it looks for a pair, reports the attempt and answers whether one was found.
 * Without a pair it passes to TryPlayHintAnimation, where one flag keeps the emotion from
 * repeating until a pair is found or cells are added.
 */
#include "economy/boosters/HintBoosterController.h"

#include "core/tasks/DetachedTasks.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IStoreRepository.h"
#include "economy/boosters/BoosterFacade.h"
#include "economy/boosters/BoosterGameQueries.h"
#include "economy/boosters/BoosterViewDataProviders.h"
#include "economy/boosters/HammerBoosterController.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "records/api/IGameModelManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/BoardInputCommands.h"
#include "session/api/ISignalsToGameplaySender.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/platform/IConfigController.h"

namespace Corvane::Tallyrun::Boosters {

void HintBoosterController::HideHints() {
    Services.ViewSender->SendHintUnhighlightAll();
}

bool HintBoosterController::HasHints() const {
    return Services.UserProfile->Hints() >= 1;
}

HintBoosterController::HintBoosterController(BoosterServices services, BoosterFacade& facade)
    : BoosterControllerWithAdsBase(std::move(services), facade) {}

void HintBoosterController::Init(std::shared_ptr<IBoosterViewController> button,
                                 std::shared_ptr<IBoosterButtonAnimator> animator,
                                 std::function<HandState()> getOnboardingState) {
    SetButton(std::move(button), std::move(animator), std::move(getOnboardingState));
    Activate(true);
}

std::shared_ptr<IBoosterViewDataProvider> HintBoosterController::GetDataProvider() {
    return std::make_shared<HintViewDataProvider>(Services);
}

// Clearing first keeps a repeated call from holding two subscriptions. The handler captures this,
// so the subscription must not outlive the controller. New cells change the board, so the next
// failed hint may play the emotion again.
void HintBoosterController::OnSubscribe() {
    _subscriptions.clear();
    _subscriptions.push_back(Services.ViewReceiver->SubscribeAddCellsAnimationShown(
        [this](const Gameplay::CellsAddedEventData&) { _isNeedShowNoPairAnimations = true; }));
}

void HintBoosterController::OnUnsubscribe() {
    _subscriptions.clear();
}

// The order of the checks matters. Onboarding tooltips come first and cost nothing, the add button
// before the hammer. A hint that is still active is then shown again without reaching the payment
// code or the IsAllowed check.
void HintBoosterController::OnClick() {
    const HandState state = OnboardingState();
    if (state == HandState::Hint) {
        if (IsAddButtonHintMustBeShown()) {
            auto view = Services.ViewSender;
            TryPlayHintAnimation(
                false, [view] { view->SendShowHintTooltip(TooltipAddKey, 3); }, true);
            return;
        }
        if (IsHammerButtonHintMustBeShown()) {
            Services.ViewSender->SendShowHintTooltip(TooltipHammerKey, 3);
            return;
        }
    }
    if (Facade.ActiveBooster() == BoosterType::Hint) {
        UseBooster(false);
        return;
    }
    // Hammer mode is left before the board is asked for permission, so the hammer's onboarding
    // rule is gone by then. If the board still refuses the hint, hammer mode stays cancelled.
    if (Facade.ActiveBooster() == BoosterType::Hammer) {
        if (_hammer) {
            _hammer->RemoveHammerOnboardingRule();
        }
        Services.ViewSender->SendHammerDeactivate();
    }
    if (!Host().IsAllowed(Gameplay::BoardInputCommandHint(state == HandState::Hint))) {
        return;
    }
    Facade.SetActiveBooster(std::nullopt);
    if (DataProvider->CurrentAmount() >= 1) {
        ConsumeBooster(false);
    } else {
        TryUseForCoinsOrRewarded();
    }
}

// Returns whether a pair was highlighted, and takes no payment itself. Only a found pair makes the
// hint active and raises HintsUsed, while both analytics events go out either way with the amount
// held on entry.
bool HintBoosterController::UseBooster(bool usedCoins) {
    const std::int32_t held = DataProvider->CurrentAmount();
    const float addDelay = Animator() ? Animator()->GetAddBounceDelay(false) : 0.0f;
    const auto pair = Host().HighlightHintPair(addDelay);
    if (pair) {
        Facade.SetActiveBooster(BoosterType::Hint);
        Services.GameplaySender->SendHint(OnboardingState() == HandState::Hint);
        _isNeedShowNoPairAnimations = true;
        Services.GameProfile->Change([](Data::GameProfileData& data) { ++data.HintsUsed; });
    }
    TryPlayHintAnimation(pair.has_value(), nullptr, false);
    const Gameplay::BoardModel* board = Host().Board();
    Services.Analytics->SendHintUse(static_cast<std::int32_t>(BoosterType::Hint), held,
                                    BoosterGameQueries::PairsCount(board),
                                    usedCoins ? std::optional<std::string_view>("coins") : std::nullopt);
    Services.Analytics->SendHintTap(static_cast<std::int32_t>(BoosterType::Hint), held, pair.has_value());
    return pair.has_value();
}

// Runs only for a failed hint with the game window on top; an unset window check counts as on top.
// An early return leaves the flag as it was and drops the tooltip callback. Example: the first
// click without a pair plays the emotion and clears the flag, and a second click on the same board
// goes straight to the tooltip, if one was given.
void HintBoosterController::TryPlayHintAnimation(bool hasPair, std::function<void()> onTooltipShown,
                                                 bool isOnboarding) {
    if (hasPair || (Services.IsGameWindowOnTop && !Services.IsGameWindowOnTop())) {
        return;
    }
    const bool playEmotion = Services.Params->GetHintEmotionEnabled() && _isNeedShowNoPairAnimations;
    if (playEmotion) {
        Services.Analytics->SendNoPairsGameMessage();
    }
    if (playEmotion && Animator()) {
        Services.ViewSender->SendStopHandsAnimations();
        auto view = Services.ViewSender;
        // The callbacks can run after this call returns, so they hold the view sender instead of
        // this. An empty onTooltipShown is replaced by a lambda that does nothing, because calling
        // an empty std::function throws.
        Animator()->PlayHintAnimationEmotion(
            [view] {
                view->SendShowEmojiPopup(GameUi::EmojiPopupKind::NoPairsHint, std::string(), nullptr, 0);
            },
            [] {}, onTooltipShown ? std::move(onTooltipShown) : [] {}, isOnboarding);
    } else if (onTooltipShown) {
        onTooltipShown();
    }
    _isNeedShowNoPairAnimations = false;
}

void HintBoosterController::TryAddBonusHints(bool isGameWindowOpen) {
    if (Services.GameModel->GameType() == Gameplay::GameType::Tutorial || HasHints() ||
        Services.Store->CanBuyBooster(BoosterType::Hint)) {
        return;
    }
    const std::int32_t count = Services.Params->GetHintsGameStartBonusCount();
    if (count <= 0) {
        return;
    }
    // HasHints was false, so setting the count equals adding it, and the amount added is also the
    // new total. With a bonus of 3 the counter runs from 0 to 3.
    Services.UserProfile->SetHints(count);
    Services.Analytics->SendHintAdd(static_cast<std::int32_t>(BoosterType::Hint), count, count, "free");
    if (isGameWindowOpen && Animator()) {
        Core::Tasks::Forget(Animator()->Animate(0, count, 0.5f));
    }
}

// True only while the board has cells but no pair, an add is left, and the player holds a hint or
// can buy one.
bool HintBoosterController::IsAddButtonHintMustBeShown() const {
    const auto state = Services.UserProfile->AddButtonOnboarding();
    const Gameplay::BoardModel* board = Host().Board();
    return (state == Data::AddButtonOnboardingState::FirstTime ||
            state == Data::AddButtonOnboardingState::SecondTime) &&
           !BoosterGameQueries::PairExistsOrEmpty(board) && Services.GameProfile->Data().AddsLeft() >= 1 &&
           (HasHints() || Services.Store->CanBuyBooster(BoosterType::Hint));
}

// False until SetHammerController has supplied a controller.
bool HintBoosterController::IsHammerButtonHintMustBeShown() const {
    return _hammer && _hammer->IsHammerButtonHintMustBeShown();
}

} // namespace Corvane::Tallyrun::Boosters
