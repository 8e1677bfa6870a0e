/*
 * Sends the milestones in Scores as the profile's UserScore reaches them and stores the index of
 * the highest one sent, where -1 means none. The constructor settles that index and subscribes to
 * the profile only while milestones remain. Each UserScore change then sends what is newly
 * reached, and the last milestone ends the listening.
 */
#include "records/scores/AnalyticsScoreSender.h"

#include "base/Exceptions.h"
#include "core/data/CoreDataValues.h"
#include "records/game/GameProfileManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::Data {

namespace {
constexpr std::int32_t LastIndex = static_cast<std::int32_t>(AnalyticsScoreSender::Scores.size()) - 1;
}

AnalyticsScoreSender::AnalyticsScoreSender(SendEvent sender,
                                           std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                           std::shared_ptr<GameProfileManager> gameProfileManager,
                                           std::int32_t allTimeBest)
    : _sender(std::move(sender)), _dataProvider(std::move(dataProvider)),
      _gameProfileManager(std::move(gameProfileManager)) {
    if (!_dataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
    if (!_gameProfileManager) {
        throw Base::ArgumentNullException("gameProfileManager");
    }
    // An unreadable index (already reported by the provider) counts as none:
    // read as zero it would mark the first milestone sent without sending it.
    std::int32_t stored = 0;
    if (const auto saved = _dataProvider->ReadValue<std::int32_t>(StorageKey)) {
        stored = *saved;
    } else {
        // With no stored index, milestones the all-time best already reached are marked as sent
        // without being sent.
        stored = FindScoreSentIdx(allTimeBest);
        SetMaxScoreSentIdx(stored);
    }
    _maxScoreSentIdx = std::clamp(stored, -1, LastIndex + 1);
    if (_maxScoreSentIdx < LastIndex) {
        _subscription = _gameProfileManager->PropertyChanged.Subscribe(
            [this](const auto&, std::string_view name) { OnPropertyChanged(name); });
        _listening = true;
    }
}

void AnalyticsScoreSender::SetMaxScoreSentIdx(std::int32_t value) {
    value = std::clamp(value, -1, LastIndex);
    if (value == _maxScoreSentIdx) {
        return;
    }
    _maxScoreSentIdx = value;
    _dataProvider->SetValue<std::int32_t>(StorageKey, value);
}

// Needs Scores in ascending order. If they were 100, 200 and 500, a score of 200 would find 500 at
// position 2 and give 1, and a score of 50 would give -1.
std::int32_t AnalyticsScoreSender::FindScoreSentIdx(std::int32_t score) {
    const auto above = std::ranges::upper_bound(Scores, score);
    return static_cast<std::int32_t>(above - Scores.begin()) - 1;
}

void AnalyticsScoreSender::OnPropertyChanged(std::string_view propertyName) {
    if (propertyName != "UserScore") {
        return;
    }
    const std::int32_t score = _gameProfileManager->Data().UserScore;
    // -2 is below any index used here, so it means nothing was sent.
    std::int32_t lastSent = -2;
    // One jump may pass several milestones: from index 0, a score between Scores[2] and Scores[3]
    // sends two events and stores 2 once.
    for (std::int32_t i = _maxScoreSentIdx + 1; i <= LastIndex; ++i) {
        if (score < Scores[i]) {
            break;
        }
        // Without a sender the index still advances.
        if (_sender) {
            _sender(Scores[i]);
        }
        lastSent = i;
    }
    if (lastSent != -2) {
        SetMaxScoreSentIdx(lastSent);
        if (lastSent == LastIndex) {
            Dispose();
        }
    }
}

} // namespace Corvane::Tallyrun::Data
