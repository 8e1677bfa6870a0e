/*
 * Keeps the current bet and the recent clear counts in one saved record, and derives from those
 * counts the mean and variance used to set new targets. Loading is followed by Normalize, which
 * guarantees the non-null bet that the other methods dereference unchecked.
 */
#include "economy/extra_challenge/ExtraChallengeDataManager.h"

#include "records/save/RecordValues.h"

#include <algorithm>

namespace Corvane::Tallyrun::ExtraChallenge {

ExtraChallengeDataManager::ExtraChallengeDataManager(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : DataManagerBase(dataProvider), _dev(dataProvider) {
    // Run in this constructor because virtual calls made during the base constructor would not
    // reach this class's overrides.
    LoadData();
    Normalize();
}

void ExtraChallengeDataManager::Normalize() {
    ExtraChallengeData& data = MutableData();
    if (!data.CurrentBet) {
        data.CurrentBet = std::make_shared<ExtraChallengeBetData>();
    }
    data.CompletedStagesHistory.reserve(3);
}

void ExtraChallengeDataManager::SetCurrentBet(std::shared_ptr<ExtraChallengeBetData> bet) {
    if (!bet) {
        bet = std::make_shared<ExtraChallengeBetData>();
    }
    // Compares pointers, not contents: editing the held bet and passing it in again saves nothing,
    // which is why SetCurrentBetClaimed saves by itself.
    if (bet == MutableData().CurrentBet) {
        return;
    }
    MutableData().CurrentBet = std::move(bet);
    SaveData();
}

void ExtraChallengeDataManager::SetConsecutiveDenials(std::int32_t value) {
    SetField(MutableData().ConsecutiveDenials, value);
}

const std::vector<std::int32_t>& ExtraChallengeDataManager::CompletedStagesHistory() const {
    return Data()->CompletedStagesHistory;
}

void ExtraChallengeDataManager::SetCurrentBetClaimed() {
    ExtraChallengeBetData& bet = *MutableData().CurrentBet;
    if (bet.Target > 0) {
        bet.IsClaimed = true;
        SaveData();
    }
}

void ExtraChallengeDataManager::AddChallengeRecord(std::int32_t stagesCount, std::int32_t maxCount) {
    auto& history = MutableData().CompletedStagesHistory;
    // With `maxCount` 3, adding 6 to 4, 2, 5 leaves 2, 5, 6. The empty test ends the loop when
    // `maxCount` is 0 or less; the new entry is still added.
    while (!history.empty() && static_cast<std::int32_t>(history.size()) >= maxCount) {
        history.erase(history.begin());
    }
    history.push_back(stagesCount);
    SaveData();
}

float ExtraChallengeDataManager::GetAverageCompletedStages() const {
    const auto& history = CompletedStagesHistory();
    if (history.empty()) {
        return 0;
    }
    // Summed in 64 bits so that large entries cannot overflow; 2, 5, 6 average 13 / 3, about 4.33.
    std::int64_t sum = 0;
    for (const std::int32_t h : history) {
        sum += h;
    }
    return static_cast<float>(sum) / static_cast<float>(history.size());
}

float ExtraChallengeDataManager::GetCompletedStagesStdSqr(float mean) const {
    const auto& history = CompletedStagesHistory();
    // One entry would make the divisor below 0. For 2, 5, 6 the squares add up to about 8.67, and
    // half of that is 4.33.
    if (history.size() < 2) {
        return 0;
    }
    double sum = 0;
    for (const std::int32_t h : history) {
        const double d = static_cast<double>(h) - static_cast<double>(mean);
        sum += d * d;
    }
    return static_cast<float>(sum) / static_cast<float>(history.size() - 1);
}

} // namespace Corvane::Tallyrun::ExtraChallenge
