/*
 * Keeps the coin balance and the finished game count in a saved record, and the newest gains in
 * memory. Add and Subtract both work out the change, save it and only then raise CountChanged, so
 * listeners see the stored balance.
 */
#include "economy/coins/CoinsRepository.h"

#include "core/data/RequiredArgument.h"
#include "records/save/RecordValues.h"

#include <limits>

namespace Corvane::Tallyrun::Coins {

CoinsRepository::CoinsRepository(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                 std::shared_ptr<const CoinsParamsWrapper> paramsWrapper)
    : DataManagerBase(std::move(dataProvider)),
      _paramsWrapper(DataManagement::RequiredArgument(std::move(paramsWrapper), "paramsWrapper")) {}

void CoinsRepository::LoadData() {
    DataManagerBase::LoadData();
}

void CoinsRepository::Add(std::int32_t count, CoinsCountChangeType type) {
    if (count < 1) {
        return;
    }
    CoinsData& data = MutableData();
    // Comparing with the room left avoids overflow in the sum. At 2147483640 coins the room is 7,
    // so adding 10 adds 7; at the maximum nothing is saved or raised.
    const std::int32_t room = std::numeric_limits<std::int32_t>::max() - data.Coins;
    const std::int32_t amount = count <= room ? count : room;
    if (amount < 1) {
        return;
    }
    const CoinTransactionData transaction{data.Coins, data.Coins + amount, type};
    data.Coins = transaction.To;
    SaveData();
    // Dropping the oldest entries before the push keeps the queue at four, and listeners can
    // already find the new gain.
    while (_transactions.size() >= MaxQueuedTransactions) {
        _transactions.pop_front();
    }
    _transactions.push_back(transaction);
    _countChanged.Invoke(transaction);
}

void CoinsRepository::Subtract(std::int32_t count) {
    if (count < 1) {
        return;
    }
    CoinsData& data = MutableData();
    // Holding 30 and subtracting 50 gives a change from 30 to 0.
    const CoinTransactionData transaction{data.Coins, count >= data.Coins ? 0 : data.Coins - count,
                                          CoinsCountChangeType::Subtract};
    data.Coins = transaction.To;
    SaveData();
    _countChanged.Invoke(transaction);
}

std::int32_t CoinsRepository::GetCount() const {
    return Data() ? Data()->Coins : 0;
}

void CoinsRepository::AddFinishedGame() {
    ++MutableData().FinishedGames;
    SaveData();
}

// Only computes the progress; storing it takes a separate call to SetCurrentProgress.
CoinsFinishedGamesProgress CoinsRepository::CalculateFinishedGamesProgress() const {
    const std::int32_t target = _paramsWrapper->GetCoinsBoxGamesCount();
    if (target < 1) {
        return CoinsFinishedGamesProgress::CreateEmpty();
    }
    return {target, Data() ? Data()->FinishedGames : 0};
}

void CoinsRepository::ResetFinishedGamesProgress() {
    SetField(MutableData().FinishedGames, 0);
}

void CoinsRepository::SetStartCoins() {
    Add(_paramsWrapper->GetCoinsStartCount(), CoinsCountChangeType::Initial);
}

// Searches from the newest gain back and returns a copy, which stays valid when the queue drops
// the entry.
std::optional<CoinTransactionData> CoinsRepository::FindLastTransaction(CoinsCountChangeType type) const {
    for (auto it = _transactions.rbegin(); it != _transactions.rend(); ++it) {
        if (it->Type == type) {
            return *it;
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Coins
