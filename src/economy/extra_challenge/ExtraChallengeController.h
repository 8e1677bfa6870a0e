#pragma once

#include "base/Event.h"
#include "base/Random.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/extra_challenge/ExtraChallengeBetState.h"
#include "economy/extra_challenge/ExtraChallengeDataManager.h"
#include "economy/extra_challenge/ExtraChallengeParameters.h"
#include "economy/extra_challenge/IExtraChallengeViews.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "session/api/platform/IGameAnalyticsSender.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::ExtraChallenge {

// The whole life of a coin bet: whether it is active, the offer with its
// price, target and prize, acceptance and refusal, progress, payment, the
// no-moves restart and the popup that ends it. Constructing it empties a bet
// saved by an earlier run. Main thread.
class ExtraChallengeController final : public Economy::IExtraChallengeController {
public:
    struct Services {
        std::shared_ptr<ExtraChallengeDataManager> Data;
        std::shared_ptr<const ExtraChallengeParameters> Parameters;
        std::shared_ptr<Coins::ICoinsFacade> Coins;
        std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
        std::shared_ptr<const Data::IGameModelManager> GameModel;
        std::shared_ptr<const Data::IGameProfileManager> GameProfile;
        // The player's finished default games.
        std::function<std::int32_t()> FinishedDefaultGames;
        // Whole days from the installation date to today's local date.
        std::function<std::int32_t()> DaysSinceInstall;
        // The goal emoji's text; empty when not given.
        std::function<std::string()> EmojiMessage;
        // The screens; may be set later (SetViews). None: nothing is shown.
        std::shared_ptr<IExtraChallengeViews> Views;
        // Shared by price and target; one seeded from the device's entropy when null.
        std::shared_ptr<Base::Random> Random;
        // Optional: without one, handled errors go unreported.
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    };

    // Every service except Views, Random, EmojiMessage and DaysSinceInstall is
    // required (ArgumentNullException naming it).
    explicit ExtraChallengeController(Services services);

    void SetViews(std::shared_ptr<IExtraChallengeViews> views) { _services.Views = std::move(views); }

    bool IsActive() const;
    bool IsAvailableInGameMode() const;
    bool UnfinishedBetExists() const;
    bool IsAvailableByParameters() const;
    const ExtraChallengeParameters& Parameters() const { return *_services.Parameters; }
    const ExtraChallengeBetState& State() const { return _state; }
    Base::Event<ExtraChallengeBetState>& StateChanged() { return _stateChanged; }

    // A new bet from the history and the coins held.
    std::shared_ptr<ExtraChallengeBetData> CreateBet();

    void TryToShowOffer() override;
    void OnGameStartedOrContinued() override;
    bool TryToShowRestart(std::function<void()> onEndGame) override;
    void OnGameFinished() override;
    void OnGameRestarted() override;
    bool HasPendingPopup() const;
    bool TryToShowCompletePopup();
    bool IsCompleteGoalEmojiOnMatchNeeded(bool fieldCleared) const override;
    std::string EmojiMessage() const override;
    // After each match that cleared the field, with the clears it reached.
    void OnMatchFieldCleaned(std::int32_t stagesFinished) override;
    // After the field-cleared animation: in ASAP mode a reached target pays now.
    void OnFieldCleanedUi() override;
    bool IsAsapPopupRunning() const override { return _asapPopupRunning; }
    bool TryToCollectPrize(std::int32_t stageIdx);

private:
    std::int32_t Clears() const;
    void Accept(const std::shared_ptr<ExtraChallengeBetData>& bet);
    void Refuse(const std::shared_ptr<ExtraChallengeBetData>& bet);
    void SendShown(std::string_view type, std::int32_t stageIdx, std::int32_t target);
    void SendAction(std::string_view type, std::int32_t stageIdx, std::string_view action,
                    std::int32_t target);
    void SetState(ExtraChallengeBetState state);

    Services _services;
    ExtraChallengeBetState _state;
    Base::Event<ExtraChallengeBetState> _stateChanged;
    std::shared_ptr<ExtraChallengeBetData> _finishedBet;
    bool _prizeClaimedOnGameFinish = false;
    bool _restartRequestRunning = false;
    bool _asapPopupRunning = false;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
