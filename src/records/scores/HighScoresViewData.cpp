/*
 * Holds the texts and flags that describe one period's best. SetScore refreshes the number, flag
 * and score text together, while the header and new-best texts are looked up on each call and so
 * follow whatever the localization returns at that moment.
 */
#include "records/scores/HighScoresViewData.h"

#include "base/Format.h"
#include "base/NullObject.h"
#include "session/api/l10n/NoLocalization.h"

namespace Corvane::Tallyrun::Data {

HighScoresViewData::HighScoresViewData(
    std::string scoreHeaderLocalizationKey, std::string newBestScoreLocalizationKey,
    std::shared_ptr<const Localization::ILocalizationController> localization, ScoreFormatter formatScore,
    ArabicFixer fixArabic)
    : _scoreHeaderLocalizationKey(std::move(scoreHeaderLocalizationKey)),
      _newBestScoreLocalizationKey(std::move(newBestScoreLocalizationKey)),
      _localization(std::move(localization)), _formatScore(std::move(formatScore)),
      _fixArabic(std::move(fixArabic)) {
    // Later calls use both members without a null check; `_fixArabic` gets no default and is
    // tested where it is used.
    Base::DefaultTo<Localization::NoLocalization>(_localization);
    Base::DefaultTo(_formatScore, [](std::int32_t score) { return Base::Format("{0:N0}", score); });
}

void HighScoresViewData::SetScore(std::int32_t score) {
    Score = score;
    // A score of 0 still gets a text, so this flag is what tells that there is no best.
    HasScore = score > 0;
    ScoreCountText = _formatScore(score);
}

std::string HighScoresViewData::GetScoreHeader() const {
    std::string text = Text(_scoreHeaderLocalizationKey);
    if (text.empty() || !_fixArabic || !_localization->IsArabic()) {
        return text;
    }
    return _fixArabic(text, _localization->UseHindu());
}

std::string HighScoresViewData::Text(const std::string& key) const {
    if (key.empty()) {
        return {};
    }
    return _localization->GetValueByKey(key);
}

} // namespace Corvane::Tallyrun::Data
