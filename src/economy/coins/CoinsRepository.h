#pragma once

#include "base/Event.h"
#include "economy/api/CoinTransactionData.h"
#include "economy/api/CoinsFinishedGamesProgress.h"
#include "economy/coins/CoinsParamsWrapper.h"
#include "records/save/DataManagerBase.h"
#include "records/serialization/CoinsData.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Coins {

// The saved coins ("save/coins.bin", through a provider that keeps one
// backup), the four newest gains and the current coin box progress. Every
// change saves the whole record at once. Main thread only.
class CoinsRepository final : public DataSave::DataManagerBase<CoinsData> {
public:
    // Both are required ("dataProvider", "paramsWrapper").
    CoinsRepository(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                    std::shared_ptr<const CoinsParamsWrapper> paramsWrapper);

    // Reads the record; with none stored, a new one gets the start coins
    // (and is written only when there are any).
    void LoadData();
    // Counts below 1 change nothing; the count stops at the largest 32-bit value.
    void Add(std::int32_t count, CoinsCountChangeType type);
    // A count above the balance leaves 0; spendings are not queued.
    void Subtract(std::int32_t count);
    std::int32_t GetCount() const;
    void AddFinishedGame();
    // From "coins_box_games_count": empty while it is below 1.
    CoinsFinishedGamesProgress CalculateFinishedGamesProgress() const;
    void ResetFinishedGamesProgress();
    void SetStartCoins();
    std::optional<CoinTransactionData> FindLastTransaction(CoinsCountChangeType type) const;

    const std::optional<CoinsFinishedGamesProgress>& CurrentProgress() const { return _currentProgress; }
    void SetCurrentProgress(CoinsFinishedGamesProgress progress) { _currentProgress = progress; }

    Base::Event<const CoinTransactionData&>& CountChanged() { return _countChanged; }

protected:
    std::string DataKey() const override { return "save/coins.bin"; }
    void OnDefaultDataCreated() override { SetStartCoins(); }

private:
    static constexpr std::size_t MaxQueuedTransactions = 4;

    const std::shared_ptr<const CoinsParamsWrapper> _paramsWrapper;
    std::deque<CoinTransactionData> _transactions;
    std::optional<CoinsFinishedGamesProgress> _currentProgress;
    Base::Event<const CoinTransactionData&> _countChanged;
};

} // namespace Corvane::Tallyrun::Coins
