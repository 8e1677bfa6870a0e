/*
 * Drives the hammer button from the tap that arms it to the hit that pays for it. OnClick switches
 * hammer mode on or off, or asks for an advert when there is neither a hammer nor the coins;
 * OnBoosterUsed settles the cost and ends the mode. The mode itself is the facade's active
 * booster, while the button's frame is set by HammerActivate and HammerDeactivate. During hammer
 * onboarding the controller also gives the host a rule, which it later removes by the same
 * pointer.
 */
#include "economy/boosters/HammerBoosterController.h"

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IStoreRepository.h"
#include "economy/boosters/BoosterFacade.h"
#include "economy/boosters/BoosterGameQueries.h"
#include "economy/boosters/BoosterViewDataProviders.h"
#include "economy/boosters/HintBoosterController.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "records/api/IGameModelManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/BoardInputCommands.h"
#include "session/api/ISignalsToGameplayReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/platform/IConfigController.h"

namespace Corvane::Tallyrun::Boosters {

HammerBoosterController::HammerBoosterController(BoosterServices services, BoosterFacade& facade)
    : BoosterControllerWithAdsBase(std::move(services), facade) {}

void HammerBoosterController::Init(std::shared_ptr<IBoosterViewController> button,
                                   std::shared_ptr<IBoosterButtonAnimator> animator,
                                   std::function<HandState()> getOnboardingState) {
    // The button has to be set before Activate, which shows and binds it. Activate also runs for a
    // disabled hammer or a tutorial, so the provider exists in those cases too.
    SetButton(std::move(button), std::move(animator), std::move(getOnboardingState));
    Activate(BoosterGameQueries::IsHammerEnabled(Services) &&
             Services.GameModel->GameType() != Gameplay::GameType::Tutorial);
}

std::shared_ptr<IBoosterViewDataProvider> HammerBoosterController::GetDataProvider() {
    return std::make_shared<HammerViewDataProvider>(Services);
}

void HammerBoosterController::OnSubscribe() {
    _subscriptions.clear();
    // Adding points or using a hint also ends the hammer onboarding, so either signal lifts the
    // rule.
    _subscriptions.push_back(
        Services.GameplayReceiver->SubscribeAddPointsClick([this] { RemoveHammerOnboardingRule(); }));
    _subscriptions.push_back(
        Services.GameplayReceiver->SubscribeHint([this](bool) { RemoveHammerOnboardingRule(); }));
}

void HammerBoosterController::OnUnsubscribe() {
    _subscriptions.clear();
}

void HammerBoosterController::OnClick() {
    // Tested before IsAllowed, so a board rule cannot keep the player in hammer mode.
    if (Facade.ActiveBooster() == BoosterType::Hammer) {
        // A second tap leaves hammer mode free of charge.
        RemoveHammerOnboardingRule();
        Facade.SetActiveBooster(std::nullopt);
        Services.ViewSender->SendHammerDeactivate();
        return;
    }
    if (Facade.ActiveBooster() == BoosterType::Hint) {
        Services.ViewSender->SendHintUnhighlightAll();
    }
    const bool onboarding = OnboardingState() == HandState::Hammer;
    if (!Host().IsAllowed(Gameplay::BoardInputCommandHammerModeSwitch(onboarding))) {
        return;
    }
    if (DataProvider->CurrentAmount() >= 1 || Services.Store->CanBuyBooster(BoosterType::Hammer)) {
        // Coins are taken only at the hit.
        EnableHammerMode();
    } else {
        Services.ViewSender->SendBoosterRewardedRequest(BoosterType::Hammer, Placement());
    }
    AddHammerOnboardingRule();
}

void HammerBoosterController::EnableHammerMode() {
    Facade.SetActiveBooster(BoosterType::Hammer);
    HammerActivate();
    Host().UnselectCells(Gameplay::UnselectReason::Hammer);
    Services.Analytics->SendHintTap(static_cast<std::int32_t>(BoosterType::Hammer),
                                    DataProvider->CurrentAmount(), true);
}

void HammerBoosterController::HammerActivate() {
    if (View()) {
        View()->SetActive(true);
        View()->ShowToolTip({}, false, 0);
    }
}

void HammerBoosterController::HammerDeactivate() {
    if (View()) {
        View()->SetActive(false);
        View()->HideToolTip(false);
    }
}

void HammerBoosterController::OnBoosterUsed() {
    // Set only when coins pay; a held hammer or an unpaid hit leaves it empty.
    std::optional<std::string_view> reason;
    const std::int32_t held = DataProvider->CurrentAmount();
    IBoosterBuyer* buyer = BoosterBuyer();
    // A held hammer goes before coins. With 2 held the count becomes 1 and no coins are taken;
    // with 0 held and enough coins the price is taken and the count stays 0.
    if (held >= 1 && buyer) {
        buyer->SetCurrentAmountChangeable(held - 1);
    } else if (DataProvider->IsEnoughCoinsToBuy() && buyer) {
        buyer->BuyBooster();
        reason = "coins";
    } else {
        // Coins spent after hammer mode was switched on for coins: the hit
        // goes on unpaid.
        Services.Errors->SendGameHandledException(
            "hammers_subtraction", Platform::ExceptionReason::invalid_value, std::nullopt,
            "Unable to subtract hammer price (hammers: " + std::to_string(held) +
                ", coins: " + std::to_string(Services.Coins->GetActualCount()) + ")");
    }
    const Gameplay::BoardModel* board = Host().Board();
    // The amount is read again here, so the count after payment is sent, not the one in held.
    Services.Analytics->SendHintUse(static_cast<std::int32_t>(BoosterType::Hammer),
                                    DataProvider->CurrentAmount(), BoosterGameQueries::PairsCount(board),
                                    reason);
    Services.UserProfile->Set(&UserData::UserProfileData::WasHammerUsed, true);
    Facade.SetActiveBooster(std::nullopt);
    Services.ViewSender->SendHammerDeactivate();
    RemoveHammerOnboardingRule();
}

// Answers true in every case, so ConsumeBooster and TryUseForCoinsOrRewarded go on to charge right
// after activation. OnClick does not come through here: it uses EnableHammerMode and leaves the
// charge to OnBoosterUsed.
bool HammerBoosterController::UseBooster(bool) {
    Facade.SetActiveBooster(BoosterType::Hammer);
    Services.UserProfile->Set(&UserData::UserProfileData::WasHammerUsed, true);
    HammerActivate();
    Services.Analytics->SendHintTap(static_cast<std::int32_t>(BoosterType::Hammer),
                                    DataProvider->CurrentAmount(), true);
    return true;
}

void HammerBoosterController::AddHammerOnboardingRule() {
    if (OnboardingState() != HandState::Hammer) {
        return;
    }
    // Looked up before the old rule is removed: without a target cell, a former rule and its hand
    // stay in place.
    const auto cell = TryToFindCellForHammer();
    if (!cell) {
        return;
    }
    // The field remembers a single rule. Overwriting it without this call would leave the old rule
    // with the host and no pointer to remove it by.
    RemoveHammerOnboardingRule();
    Services.ViewSender->SendScrollToCell(*cell);
    Services.ViewSender->SendStopHandsAnimations();
    Services.ViewSender->SendShowHandAtCells(*cell, *cell);
    // The one cell serves as both ends of the match, since the hammer hits a single cell. The
    // other alternatives leave room for adding points, using a hint and switching hammer mode.
    _hammerOnboardingRule = std::make_shared<Gameplay::BoardAllowanceRuleOr>(
        std::make_shared<Gameplay::BoardAllowanceRuleSpecificMatch>(*cell, *cell),
        std::make_shared<Gameplay::BoardAllowanceRuleOnlyAddPoints>(),
        std::make_shared<Gameplay::BoardAllowanceRuleHintUse>(),
        std::make_shared<Gameplay::BoardAllowanceRuleHammerModeSwitch>());
    Host().AddRule(_hammerOnboardingRule);
}

void HammerBoosterController::RemoveHammerOnboardingRule() {
    // Without a rule nothing is sent, so a repeated call does not stop hands that were shown for
    // another reason.
    if (!_hammerOnboardingRule) {
        return;
    }
    Host().RemoveRule(_hammerOnboardingRule);
    Services.ViewSender->SendStopHandsAnimations();
    _hammerOnboardingRule.reset();
}

std::optional<Gameplay::CellId> HammerBoosterController::TryToFindCellForHammer() const {
    return BoosterGameQueries::TryToFindCellForHammer(Host().Board());
}

// True only while the hammer is unused and payable by count or coins, a hint is held or payable,
// and the board is stuck with a cell worth hitting. The cell search stands last, so the board is
// scanned only after the other tests pass. With no hint controller linked, only the store's answer
// counts for the hint.
bool HammerBoosterController::IsHammerButtonHintMustBeShown() const {
    const auto& profile = Services.UserProfile->Profile();
    return BoosterGameQueries::IsHammerEnabled(Services) && !profile.WasHammerUsed &&
           profile.AddOnboardingSessionNumber < profile.TotalStartedLevels &&
           Services.UserProfile->AddButtonOnboarding() == Data::AddButtonOnboardingState::Finished &&
           (profile.Hammers >= 1 || Services.Store->CanBuyBooster(BoosterType::Hammer)) &&
           ((_hint && _hint->HasHints()) || Services.Store->CanBuyBooster(BoosterType::Hint)) &&
           TryToFindCellForHammer().has_value();
}

} // namespace Corvane::Tallyrun::Boosters
