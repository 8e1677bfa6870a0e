/*
 * Joins the saved wallet, the coin box source and the analytics behind one interface. Coin changes
 * go to the repository first, so the total reported afterwards already includes them. Finishing a
 * game runs the box cycle: count the game, recalculate, then pay and claim if the target is
 * reached.
 */
#include "economy/coins/CoinsFacade.h"

#include "base/Exceptions.h"
#include "core/data/RequiredArgument.h"
#include "economy/coins/DefaultCoinsSource.h"

namespace Corvane::Tallyrun::Coins {

using DataManagement::RequiredArgument;

CoinsFacade::CoinsFacade(std::shared_ptr<CoinsRepository> repository, std::shared_ptr<ICoinsSource> source,
                         std::shared_ptr<Platform::ICoinsAnalyticsSender> analyticsSender,
                         std::shared_ptr<const CoinsParamsWrapper> paramsWrapper,
                         std::shared_ptr<const Data::IGameModelManager> gameModelManager)
    : _repository(RequiredArgument(std::move(repository), "repository")),
      _source(RequiredArgument(std::move(source), "source")),
      _analyticsSender(RequiredArgument(std::move(analyticsSender), "CoinsAnalyticsSender")),
      _paramsWrapper(RequiredArgument(std::move(paramsWrapper), "paramsWrapper")),
      _gameModelManager(RequiredArgument(std::move(gameModelManager), "gameModelManager")) {}

// Coins being on is not enough: the source must also be a DefaultCoinsSource or derive from it.
bool CoinsFacade::IsCoinsWidgetEnabled() const {
    return AreCoinsEnabled() && dynamic_cast<const DefaultCoinsSource*>(_source.get()) != nullptr;
}

// Only the hint and the hammer have a coin price; asking for another type throws.
std::int32_t CoinsFacade::GetBoosterPrice(Boosters::BoosterType type) const {
    switch (type) {
    case Boosters::BoosterType::Hint:
        return _paramsWrapper->GetHintCoinsPrice();
    case Boosters::BoosterType::Hammer:
        return _paramsWrapper->GetHammerCoinsPrice();
    default:
        throw Base::ArgumentOutOfRangeException("type");
    }
}

void CoinsFacade::AddCoins(std::int32_t count, CoinsCountChangeType changeType) {
    _repository->Add(count, changeType);
    const std::int32_t total = _repository->GetCount();
    switch (changeType) {
    case CoinsCountChangeType::BoxRegular:
        _analyticsSender->SendGotCurrency(count, total, "");
        break;
    case CoinsCountChangeType::BoxRewarded:
        _analyticsSender->SendGotCurrencyRewarded(count, total);
        break;
    case CoinsCountChangeType::ExtraChallenge:
        _analyticsSender->SendGotCurrency(count, total, "extra_challenge");
        break;
    case CoinsCountChangeType::MyPets:
        _analyticsSender->SendGotCurrency(count, total, "pet_reward");
        break;
    // Types without a case above still change the wallet but send no event.
    default:
        break;
    }
}

// The balance is not checked here; HasEnoughCoinsFor is the test for that. The repository stops at
// 0 when the count is larger than the balance.
void CoinsFacade::SubtractCoins(std::int32_t count, std::string_view type) {
    _repository->Subtract(count);
    _analyticsSender->SendSpentGameCurrency(count, _repository->GetCount(), type);
}

void CoinsFacade::OnGameFinished() {
    if (_gameModelManager->GameType() == Gameplay::GameType::Tutorial) {
        return;
    }
    _wasCoinsPopupShown = false;
    _wasCoinsPopupHidden = false;
    _repository->AddFinishedGame();
    _source->Recalculate();
    // AddFinishedGame leaves CurrentProgress alone, so it is read only after Recalculate. This is
    // a reference into the repository, tested before the payment and the claim. The reward is also
    // read before OnClaim is told of it.
    const auto& progress = _repository->CurrentProgress();
    if (progress && progress->HasReachedTarget()) {
        AddCoins(_source->GetCount(), CoinsCountChangeType::BoxRegular);
        _source->OnClaim();
    }
}

CoinsFinishedGamesProgress CoinsFacade::GetFinishedGamesProgress() const {
    return _repository->CurrentProgress().value_or(CoinsFinishedGamesProgress::CreateEmpty());
}

// Only the newest gains are searched, so an older gain or a Subtract gets the fallback. With 120
// coins that is a change from 120 to 120.
CoinTransactionData CoinsFacade::FindLastTransactionSafe(CoinsCountChangeType type) const {
    if (const auto transaction = _repository->FindLastTransaction(type)) {
        return *transaction;
    }
    // No gain of that type: a change of nothing at the current count.
    const std::int32_t count = _repository->GetCount();
    return {count, count, type};
}

} // namespace Corvane::Tallyrun::Coins
