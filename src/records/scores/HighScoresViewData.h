#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::Data {

// What the game window shows for one best-score period: the best, whether
// the answer just moved here from a shorter period, and the texts.
class HighScoresViewData {
public:
    // The score as the player reads it; the screens pass the language's
    // format (SeedsUtils::ScoreFormat).
    using ScoreFormatter = std::function<std::string(std::int32_t)>;
    // A text made to read right to left (and with the language's Hindu
    // digits when asked) on a left-to-right renderer.
    using ArabicFixer = std::function<std::string(std::string_view text, bool useHindu)>;

    // `localization` may be null: the texts are then the keys themselves. An
    // empty `formatScore` groups digits in threes with commas ("N0"); an
    // empty `fixArabic` leaves the header as the language file has it.
    HighScoresViewData(std::string scoreHeaderLocalizationKey, std::string newBestScoreLocalizationKey,
                       std::shared_ptr<const Localization::ILocalizationController> localization = nullptr,
                       ScoreFormatter formatScore = {}, ArabicFixer fixArabic = {});

    const std::string& ScoreHeaderLocalizationKey() const { return _scoreHeaderLocalizationKey; }
    const std::string& NewBestScoreLocalizationKey() const { return _newBestScoreLocalizationKey; }

    // Empty for an empty key, else the key's text, fixed for Arabic.
    std::string GetScoreHeader() const;
    std::string GetNewBestScoreText() const { return Text(_newBestScoreLocalizationKey); }

    void SetScore(std::int32_t score);
    void SetBeatenScoreText(std::string text) { BeatenNewBestScoreText = std::move(text); }
    void SetIsNewRecord(bool flag) { IsNewRecord = flag; }

    std::int32_t Score = 0;
    bool HasScore = false;
    std::string ScoreCountText;
    bool IsNewRecord = false;
    std::string BeatenNewBestScoreText;

private:
    std::string Text(const std::string& key) const;

    std::string _scoreHeaderLocalizationKey;
    std::string _newBestScoreLocalizationKey;
    std::shared_ptr<const Localization::ILocalizationController> _localization;
    ScoreFormatter _formatScore;
    ArabicFixer _fixArabic;
};

} // namespace Corvane::Tallyrun::Data
