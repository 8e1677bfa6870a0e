#pragma once

#include "economy/api/ICoinsFacade.h"
#include "economy/coins/CoinsParamsWrapper.h"
#include "economy/coins/CoinsRepository.h"
#include "economy/coins/ICoinsSource.h"
#include "records/api/IGameModelManager.h"
#include "session/api/platform/ICoinsAnalyticsSender.h"

#include <memory>

namespace Corvane::Tallyrun::Coins {

// The coins while "coins_enabled" was on at start-up: the saved wallet, the
// coin box and the coin analytics. Main thread only.
class CoinsFacade final : public ICoinsFacade {
public:
    // Every service is required: a null one throws ArgumentNullException
    // naming it ("repository", "source", "CoinsAnalyticsSender",
    // "paramsWrapper", "gameModelManager").
    CoinsFacade(std::shared_ptr<CoinsRepository> repository, std::shared_ptr<ICoinsSource> source,
                std::shared_ptr<Platform::ICoinsAnalyticsSender> analyticsSender,
                std::shared_ptr<const CoinsParamsWrapper> paramsWrapper,
                std::shared_ptr<const Data::IGameModelManager> gameModelManager);

    bool WasCoinsPopupShown() const override { return _wasCoinsPopupShown; }
    void SetWasCoinsPopupShown(bool value) override { _wasCoinsPopupShown = value; }
    bool WasCoinsPopupHidden() const override { return _wasCoinsPopupHidden; }
    void SetWasCoinsPopupHidden(bool value) override { _wasCoinsPopupHidden = value; }
    bool GetGameViewShow() const override { return _paramsWrapper->GetGameViewShow(); }
    bool AreCoinsEnabled() const override { return _paramsWrapper->AreCoinsEnabled(); }
    bool IsCoinsWidgetEnabled() const override;
    void Initialize() override { _repository->LoadData(); }
    std::int32_t GetBoosterPrice(Boosters::BoosterType type) const override;
    void AddCoins(std::int32_t count, CoinsCountChangeType changeType) override;
    void SubtractCoins(std::int32_t count, std::string_view type) override;
    bool HasEnoughCoinsFor(std::int32_t price) const override { return _repository->GetCount() >= price; }
    std::int32_t GetActualCount() const override { return _repository->GetCount(); }
    // Not for tutorial games: counts the game, draws the next box amount and
    // pays the box when its target is reached.
    void OnGameFinished() override;
    CoinsFinishedGamesProgress GetFinishedGamesProgress() const override;
    std::int32_t GetRewardCount() const override { return _source->GetCount(); }
    std::int32_t GetExtraRewardCount() const override { return _source->GetExtraCount(); }
    std::int32_t GetCoinsMultiplier() const override { return _paramsWrapper->GetCoinsAdMultiplier(); }
    void OnPopupClaimButtonClicked() override { _source->OnPopupClaimButtonClicked(); }
    CoinTransactionData FindLastTransactionSafe(CoinsCountChangeType type) const override;
    Base::Event<const CoinTransactionData&>& CountChanged() override { return _repository->CountChanged(); }

private:
    const std::shared_ptr<CoinsRepository> _repository;
    const std::shared_ptr<ICoinsSource> _source;
    const std::shared_ptr<Platform::ICoinsAnalyticsSender> _analyticsSender;
    const std::shared_ptr<const CoinsParamsWrapper> _paramsWrapper;
    const std::shared_ptr<const Data::IGameModelManager> _gameModelManager;
    bool _wasCoinsPopupShown = false;
    bool _wasCoinsPopupHidden = false;
};

} // namespace Corvane::Tallyrun::Coins
