#pragma once

#include "economy/api/IExtraChallengeDataManager.h"
#include "economy/extra_challenge/ExtraChallengeDevDataManager.h"
#include "records/save/DataManagerBase.h"
#include "records/serialization/ExtraChallengeData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::ExtraChallenge {

// The coin bet of the running default game and the field clears of the last
// finished default games ("save/extra_challenge.bin"). After loading, the
// record always holds a bet (an empty one stands for none). Main thread.
class ExtraChallengeDataManager final : public DataSave::DataManagerBase<ExtraChallengeData>,
                                        public Economy::IExtraChallengeDataManager {
public:
    static constexpr const char* Key = "save/extra_challenge.bin";

    // Loads the record; a missing or unreadable file gives a fresh one. The
    // developer overrides go over the same provider.
    explicit ExtraChallengeDataManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    bool HasCurrentBet() const override { return CurrentBet()->Target > 0; }

    // Never null.
    const std::shared_ptr<ExtraChallengeBetData>& CurrentBet() const { return Data()->CurrentBet; }
    // Stores and saves when `bet` is another object; a null bet stores an empty one.
    void SetCurrentBet(std::shared_ptr<ExtraChallengeBetData> bet);
    std::int32_t ConsecutiveDenials() const { return Data()->ConsecutiveDenials; }
    void SetConsecutiveDenials(std::int32_t value);
    const std::vector<std::int32_t>& CompletedStagesHistory() const;
    // Marks a held bet (target above 0) claimed and saves.
    void SetCurrentBetClaimed();
    // Drops the oldest entries until fewer than `maxCount` remain, appends
    // `stagesCount` and saves.
    void AddChallengeRecord(std::int32_t stagesCount, std::int32_t maxCount);
    // 0 for an empty history.
    float GetAverageCompletedStages() const;
    // The sample variance around `mean`; 0 below two entries.
    float GetCompletedStagesStdSqr(float mean) const;
    const ExtraChallengeDevDataManager& Dev() const { return _dev; }
    ExtraChallengeDevDataManager& Dev() { return _dev; }

protected:
    std::string DataKey() const override { return Key; }
    void OnDefaultDataCreated() override {}

private:
    void Normalize();

    ExtraChallengeDevDataManager _dev;
};

} // namespace Corvane::Tallyrun::ExtraChallenge
