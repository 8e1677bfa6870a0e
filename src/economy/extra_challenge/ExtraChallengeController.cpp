/*
 * Runs a bet from offer to final popup. TryToShowOffer builds a bet that stays a mere proposal
 * until the popup's Agreed callback charges the price and stores it in the data manager. During
 * play `_state` mirrors the progress for listeners, while payment goes through TryToCollectPrize,
 * either after a field clear in ASAP mode or when the game finishes. OnGameFinished then moves the
 * bet to `_finishedBet`, where it waits for TryToShowCompletePopup. The callbacks handed to the
 * views capture `this`, so the controller must outlive any popup that can still call them.
 */
#include "economy/extra_challenge/ExtraChallengeController.h"

#include "base/Exceptions.h"
#include "core/api/NoGameErrors.h"
#include "economy/extra_challenge/ExtraChallengeBetProviders.h"
#include "session/api/GameType.h"

#include <algorithm>

namespace Corvane::Tallyrun::ExtraChallenge {

namespace {

// Every message of the bet leaves the percent out.
constexpr float NoPercent = -1;

// Works for shared pointers and std::function alike, as both test false when empty.
template <class T> void Require(const T& service, const char* name) {
    if (!service) {
        throw Base::ArgumentNullException(name);
    }
}

} // namespace

ExtraChallengeController::ExtraChallengeController(Services services) : _services(std::move(services)) {
    Require(_services.Data, "dataManager");
    Require(_services.Parameters, "parameters");
    Require(_services.Coins, "coins");
    Require(_services.Analytics, "analytics");
    Require(_services.GameModel, "gameModelManager");
    Require(_services.GameProfile, "gameProfileManager");
    Require(_services.FinishedDefaultGames, "finishedDefaultGames");
    if (!_services.Random) {
        _services.Random = std::make_shared<Base::Random>();
    }
    // Accept uses Errors without a null check, so the optional sender is passed through Or first.
    _services.Errors = Platform::NoGameErrors::Or(std::move(_services.Errors));
    // No bet outlives the run that placed it.
    _services.Data->SetCurrentBet(std::make_shared<ExtraChallengeBetData>());
}

std::int32_t ExtraChallengeController::Clears() const {
    return _services.GameProfile->Data().Clears;
}

bool ExtraChallengeController::IsAvailableInGameMode() const {
    return _services.GameModel->GameType() == Gameplay::GameType::Default;
}

// True for a stored bet and for a finished one still waiting for its popup. A claimed bet counts
// as well, because claiming leaves Target unchanged.
bool ExtraChallengeController::UnfinishedBetExists() const {
    return _services.Data->CurrentBet()->Target >= 1 || _finishedBet != nullptr;
}

// An existing bet skips the parameter checks. Otherwise paying the price could take the player
// below MinCoins and switch the feature off in the middle of the bet they just paid for.
bool ExtraChallengeController::IsActive() const {
    if (!IsAvailableInGameMode()) {
        return false;
    }
    return UnfinishedBetExists() || (Parameters().IsEnabled() && IsAvailableByParameters());
}

bool ExtraChallengeController::IsAvailableByParameters() const {
    const ExtraChallengeParameters& p = Parameters();
    if (!_services.Coins->HasEnoughCoinsFor(p.MinCoins())) {
        return false;
    }
    if (_services.FinishedDefaultGames() < p.EnableAfterGames()) {
        return false;
    }
    // A limit of 0 or less turns this check off. With a positive limit, a missing DaysSinceInstall
    // blocks the offer, since the age cannot be shown to be sufficient.
    if (const std::int32_t days = p.EnableAfterDays();
        days > 0 && (!_services.DaysSinceInstall || _services.DaysSinceInstall() < days)) {
        return false;
    }
    // With a limit of 3, the third refusal in a row stops the offers; Accept sets the count back
    // to 0.
    return _services.Data->ConsecutiveDenials() < p.DenialsForBlock();
}

// Neither charges nor stores anything. The price is drawn before the target, and swapping the
// calls would change the results for a given seed.
std::shared_ptr<ExtraChallengeBetData> ExtraChallengeController::CreateBet() {
    const ExtraChallengeParameters& p = Parameters();
    auto bet = std::make_shared<ExtraChallengeBetData>();
    bet->Price = ExtraChallengeBetProviders::GetPrice(*_services.Random, _services.Coins->GetActualCount(),
                                                      p.BetMinFactor(), p.BetMaxFactor(), p.MaxBet());
    const float mean = _services.Data->GetAverageCompletedStages();
    bet->Target = ExtraChallengeBetProviders::GetTarget(*_services.Random, mean,
                                                        _services.Data->GetCompletedStagesStdSqr(mean));
    // With no history the mean is 0 and the target comes out as 1; raising the mean to 1 here
    // makes GetPrize divide 1 by 1 instead of by 0.
    bet->Prize = ExtraChallengeBetProviders::GetPrize(bet->Price, bet->Target, std::max(mean, 1.0F),
                                                      p.RtpReduceFactor());
    bet->IsRestartAvailable = p.RestartEnabled();
    return bet;
}

void ExtraChallengeController::TryToShowOffer() {
    // Dropped before IsActive is asked, because a leftover finished bet would make it true without
    // looking at the parameters.
    _finishedBet.reset();
    _prizeClaimedOnGameFinish = false;
    if (!IsActive()) {
        return;
    }
    auto bet = CreateBet();
    // A bet for nothing would pay a prize for free.
    if (bet->Price < 1) {
        return;
    }
    const auto& views = _services.Views;
    if (!views || !views->CanShowOffer()) {
        return;
    }
    ExtraChallengePopupData data;
    data.Bet = bet;
    // Both callbacks share ownership of the bet, which nothing else holds until it is accepted.
    data.Agreed = [this, bet] { Accept(bet); };
    data.Denied = [this, bet] { Refuse(bet); };
    data.UseParentCoinsCounter = true;
    // The shown message is sent from the callback, so asking for the popup does not by itself
    // count as showing it.
    views->ShowOfferWhenGameWindowOnTop(std::move(data),
                                        [this, bet] { SendShown("ec_suggest", 0, bet->Target); });
}

void ExtraChallengeController::Accept(const std::shared_ptr<ExtraChallengeBetData>& bet) {
    // Checked again because the coins may have changed between the offer and the answer. On
    // failure no bet is stored, no coins are taken and the denial count stays as it was.
    if (!_services.Coins->HasEnoughCoinsFor(bet->Price)) {
        _services.Errors->SendGameHandledException(
            "ExtraChallengeController", Platform::ExceptionReason::invalid_value, "coins",
            "Not enough coins to bet (" + std::to_string(_services.Coins->GetActualCount()) + " / " +
                std::to_string(bet->Price) + ")");
        return;
    }
    SendAction("ec_suggest", 0, "accept", bet->Target);
    _services.Coins->SubtractCoins(bet->Price, "extra_challenge");
    _services.Data->SetConsecutiveDenials(0);
    _services.Data->SetCurrentBet(bet);
    // Progress starts from the clears already made, since the offer can be accepted with a game
    // open.
    SetState({Clears(), bet->Target});
}

// The bet was never stored, so only the denial count has to change.
void ExtraChallengeController::Refuse(const std::shared_ptr<ExtraChallengeBetData>& bet) {
    SendAction("ec_suggest", 0, "decline", bet->Target);
    _services.Data->SetConsecutiveDenials(_services.Data->ConsecutiveDenials() + 1);
}

// Rebuilds the progress from the profile and the stored bet: 2 clears against target 5 give {2,
// 5}. Without a bet the target is 0, which reads as no bet.
void ExtraChallengeController::OnGameStartedOrContinued() {
    _finishedBet.reset();
    _prizeClaimedOnGameFinish = false;
    SetState({Clears(), _services.Data->CurrentBet()->Target});
}

// True means the popup has taken over and `onEndGame` runs only if the player declines the
// restart. On false it is not called at all, and ending the game is left to the caller.
bool ExtraChallengeController::TryToShowRestart(std::function<void()> onEndGame) {
    const auto bet = _services.Data->CurrentBet();
    const std::int32_t clears = Clears();
    // An empty bet has target 0, so the comparison with the clears turns it away too.
    if (!IsActive() || !bet->IsRestartAvailable || clears >= bet->Target ||
        _services.GameProfile->Data().Seed.empty() || !_services.Views) {
        return false;
    }
    SendShown("no_moves_left", clears, bet->Target);
    ExtraChallengeRestartPopupData data;
    data.Clears = clears;
    data.Target = bet->Target;
    data.Reward = bet->Prize;
    data.Accept = [this, clears, target = bet->Target] {
        SendAction("no_moves_left", clears, "restart", target);
        // Further clicks while an advert request is pending are reported but start no second
        // request.
        if (_restartRequestRunning) {
            return;
        }
        _restartRequestRunning = true;
        _services.Views->RequestRestartAdvert([this](bool completed) {
            // Cleared whatever the outcome, so an advert that was not completed can be requested
            // again.
            _restartRequestRunning = false;
            if (completed) {
                _services.Views->RestartCurrentStage();
            }
        });
    };
    data.Deny = [this, clears, target = bet->Target, onEndGame = std::move(onEndGame)] {
        SendAction("no_moves_left", clears, "go_to_results", target);
        if (onEndGame) {
            onEndGame();
        }
    };
    _services.Views->ScheduleRestartPopup(std::move(data));
    return true;
}

void ExtraChallengeController::OnGameFinished() {
    if (!IsAvailableInGameMode()) {
        return;
    }
    const std::int32_t clears = Clears();
    // Keeps the last three results, from which CreateBet takes its mean and variance.
    _services.Data->AddChallengeRecord(clears, 3);
    // A bet already paid in ASAP mode is skipped, leaving the flag false; that is how the popup
    // code later tells payment during play from payment here.
    if (!_services.Data->CurrentBet()->IsClaimed) {
        _prizeClaimedOnGameFinish = TryToCollectPrize(clears);
    }
    if (_services.Data->CurrentBet()->Target > 0) {
        // The pointer is taken before the stored bet is replaced by an empty one, so the popup can
        // still read target and prize.
        _finishedBet = _services.Data->CurrentBet();
        _services.Data->SetCurrentBet(std::make_shared<ExtraChallengeBetData>());
    }
}

void ExtraChallengeController::OnGameRestarted() {
    // Once OnGameFinished has moved the bet away, the stored one is empty and this returns without
    // touching `_finishedBet`, so its popup stays pending.
    if (!IsAvailableInGameMode() || _services.Data->CurrentBet()->Target <= 0) {
        return;
    }
    // Lost without a prize: the finished bet is forgotten at once.
    _services.Data->SetCurrentBet(std::make_shared<ExtraChallengeBetData>());
    _finishedBet.reset();
}

// With target 4, a finish at 3 clears awaits the missed popup and one at 6 clears paid on finish
// awaits the complete popup. If the prize was paid during play, nothing is pending.
bool ExtraChallengeController::HasPendingPopup() const {
    return IsActive() && _finishedBet && _finishedBet->Target > 0 && IsAvailableInGameMode() &&
           (Clears() < _finishedBet->Target || _prizeClaimedOnGameFinish);
}

// True means a finished bet was dealt with, even when no popup opened because it had been paid
// during play or there are no views.
bool ExtraChallengeController::TryToShowCompletePopup() {
    if (!IsActive() || !_finishedBet) {
        return false;
    }
    const std::int32_t clears = Clears();
    // A copy of the pointer, so the bet survives the reset of `_finishedBet`.
    const auto bet = _finishedBet;
    const bool reached = clears >= bet->Target;
    if (reached && !_prizeClaimedOnGameFinish) {
        // Paid during play.
        _finishedBet.reset();
        return true;
    }
    // Both views refer to string literals, so the callback may keep them after this method
    // returns.
    const std::string_view type = reached ? "ec_complete" : "ec_missed";
    const std::string_view action = reached ? "collect" : "continue";
    ExtraChallengePopupData data;
    data.Bet = bet;
    data.Agreed = [this, type, action, clears, target = bet->Target] {
        SendAction(type, clears, action, target);
    };
    if (_services.Views) {
        if (reached) {
            _prizeClaimedOnGameFinish = false;
            _services.Views->OpenCompletePopup(std::move(data));
        } else {
            _services.Views->OpenMissedPopup(std::move(data));
        }
    }
    SendShown(type, clears, bet->Target);
    _finishedBet.reset();
    return true;
}

// Needs equality, so it holds at the clear that reaches the target and not at later ones.
bool ExtraChallengeController::IsCompleteGoalEmojiOnMatchNeeded(bool fieldCleared) const {
    return fieldCleared && _state.Target > 0 && _state.Current == _state.Target;
}

std::string ExtraChallengeController::EmojiMessage() const {
    return _services.EmojiMessage ? _services.EmojiMessage() : std::string();
}

void ExtraChallengeController::OnMatchFieldCleaned(std::int32_t stagesFinished) {
    if (!IsActive() || _services.Data->CurrentBet()->Target <= 0) {
        return;
    }
    _state = {stagesFinished, _state.Target};
    // Listeners hear about clears up to and including the target: with target 3, clears 2 and 3
    // are announced, while 4 only updates `_state`.
    if (_state.Target >= stagesFinished) {
        _stateChanged.Invoke(_state);
    }
}

void ExtraChallengeController::OnFieldCleanedUi() {
    // Complete also needs equality, so clears beyond the target do not open the popup again.
    if (!_state.Complete() || !Parameters().IsAsapMode()) {
        return;
    }
    TryToCollectPrize(Clears());
    if (!_services.Views || !IsActive()) {
        return;
    }
    const std::int32_t target = _state.Target;
    ExtraChallengePopupData data;
    data.Bet = _services.Data->CurrentBet();
    data.Agreed = [this, target] { SendAction("ec_complete_asap", Clears(), "collect", target); };
    data.DisableCoinsCounterAnimation = true;
    data.UseParentCoinsCounter = true;
    // Set before the popup is opened: if the views ran the closing callback within that call,
    // setting it afterwards would leave it true for good.
    _asapPopupRunning = true;
    _services.Views->OpenAsapCompletePopup(
        std::move(data), [this, target] { SendShown("ec_complete_asap", Clears(), target); },
        [this] { _asapPopupRunning = false; });
}

// Pays a bet at most once. The claimed mark set after payment makes a later call return false, so
// a prize collected in ASAP mode is not paid again by OnGameFinished.
bool ExtraChallengeController::TryToCollectPrize(std::int32_t stageIdx) {
    const auto& bet = _services.Data->CurrentBet();
    if (bet->Target < 1 || stageIdx < bet->Target || bet->IsClaimed) {
        return false;
    }
    _services.Coins->AddCoins(bet->Prize, Coins::CoinsCountChangeType::ExtraChallenge);
    _services.Data->SetCurrentBetClaimed();
    return true;
}

void ExtraChallengeController::SendShown(std::string_view type, std::int32_t stageIdx, std::int32_t target) {
    _services.Analytics->SendMessageExtraChallengeShown(type, stageIdx, NoPercent, target);
}

void ExtraChallengeController::SendAction(std::string_view type, std::int32_t stageIdx,
                                          std::string_view action, std::int32_t target) {
    _services.Analytics->SendMessageAction(type, stageIdx, action, NoPercent, target);
}

void ExtraChallengeController::SetState(ExtraChallengeBetState state) {
    const bool changed = !(state == _state);
    // Stored before the event fires, so a listener that reads State() sees the new value.
    _state = state;
    // A bet accepted under the open game window shows its bubbles at once.
    if (changed) {
        _stateChanged.Invoke(_state);
    }
}

} // namespace Corvane::Tallyrun::ExtraChallenge
