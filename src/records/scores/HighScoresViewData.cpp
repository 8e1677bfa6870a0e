#include "records/scores/HighScoresViewData.h"

#include "l10n/api/ILocalizationController.h"

namespace Corvane::Tallyrun::Data {

HighScoresViewData::HighScoresViewData(std::string scoreHeaderLocalizationKey, std::string newBestScoreLocalizationKey,
                                       std::shared_ptr<const Localization::ILocalizationController> localization)
    : _scoreHeaderLocalizationKey(std::move(scoreHeaderLocalizationKey)),
      _newBestScoreLocalizationKey(std::move(newBestScoreLocalizationKey)), _localization(std::move(localization)) {}

void HighScoresViewData::SetScore(std::int32_t score) {
    Score = score;
    HasScore = score > 0;
    ScoreCountText = std::to_string(score);
}

std::string HighScoresViewData::Text(const std::string& key) const {
    if (key.empty()) {
        return {};
    }
    return _localization ? _localization->GetValueByKey(key) : key;
}

} // namespace Corvane::Tallyrun::Data
