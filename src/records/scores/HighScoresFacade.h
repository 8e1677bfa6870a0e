#pragma once

#include "base/Event.h"
#include "records/scores/HighScoresAnalyticsRepository.h"
#include "records/scores/HighScoresRepository.h"
#include "records/scores/HighScoresViewData.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Data {

// The one service through which the game uses the best scores: raises them
// at the end of a default game, tells the game window which best the running
// score is heading for, and gives the win screen and the analytics events
// their values. Main thread only.
class HighScoresFacade {
public:
    // `dataProvider` is the binary stack with backups. `localization` may be
    // null (the view texts are then their keys); `formatScore` is the view
    // data's score format (see HighScoresViewData).
    HighScoresFacade(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                     std::shared_ptr<const IGameProfileManager> gameProfileManager,
                     std::shared_ptr<const IGameModelManager> gameModelManager,
                     std::shared_ptr<const Localization::ILocalizationController> localization = nullptr,
                     HighScoresViewData::ScoreFormatter formatScore = {},
                     HighScoresViewData::ArabicFixer fixArabic = {});

    // (old best, new best) when the all-time best rises.
    Base::Event<std::int32_t, std::int32_t> AllTimeUpdated;

    std::int32_t GetAllTimeHighScore() const { return _highScoresRepository.GetAllTime(); }
    // A game other than the tutorial starts: keeps and saves the gains.
    void OnGameEnter();
    void UpdateScore() { _highScoresRepository.UpdateScoreFromValue(); }
    bool CanShowHighScore() const { return _highScoresRepository.HasNonZeroHighScore(); }
    // The nearest best the score (the current one when none) has not passed;
    // null when none qualifies and nothing was returned before.
    std::shared_ptr<HighScoresViewData> GetNearestHighScore(std::optional<std::int32_t> score, bool readOnly);
    std::shared_ptr<HighScoresViewData> GetDailyHighScore(std::int32_t score);
    std::shared_ptr<HighScoresViewData> GetWeeklyHighScore(std::int32_t score);
    std::shared_ptr<HighScoresViewData> GetMonthlyHighScore(std::int32_t score);
    std::shared_ptr<HighScoresViewData> GetAllTimeHighScore(std::int32_t score);
    HighScores::HighScoresValuesData CalculateWinScreenValues() const;
    HighScores::HighScoresValuesData CalculateWinScreenDeltas();
    // The title key of the longest period beaten; empty when none.
    static std::string GetBeatenHighScoreText(const HighScores::HighScoresValuesData& deltas);
    std::string GetGameFinishAnalyticsValues(Gameplay::GameType gameType);
    std::string GetGameQuitAnalyticsValues(Gameplay::GameType gameType);
    // The shell calls it whenever the active scene changes.
    void OnActiveSceneChanged() { _highScoresRepository.OnActiveSceneChanged(); }

    HighScoresRepository& Repository() { return _highScoresRepository; }

private:
    void PrepareViewData(const std::shared_ptr<HighScoresViewData>& viewData, std::int32_t value,
                         bool readOnly);

    HighScoresRepository _highScoresRepository;
    HighScoresAnalyticsRepository _analyticsRepository;
    std::shared_ptr<HighScoresViewData> _dailyViewData;
    std::shared_ptr<HighScoresViewData> _weeklyViewData;
    std::shared_ptr<HighScoresViewData> _monthlyViewData;
    std::shared_ptr<HighScoresViewData> _allTimeViewData;
    std::shared_ptr<HighScoresViewData> _nullViewData;
    std::shared_ptr<HighScoresViewData> _lastReturnedViewData;
    std::optional<HighScores::HighScoresValuesData> _initialDeltas;
};

} // namespace Corvane::Tallyrun::Data
