/*
 * Joins the stored bests, the saved entry gains and five reusable view objects behind one set of
 * calls. During a game GetNearestHighScore picks a view and remembers it, so that the next pick
 * can tell that the player has moved on to another period. At the end the repository stores the
 * gains before it raises the bests, and the win screen and the finish event read that stored
 * result. OnGameEnter comes first in a game, since it clears the remembered view and records the
 * gains the quit event compares with.
 */
#include "records/scores/HighScoresFacade.h"

#include "records/api/IGameProfileManager.h"

namespace Corvane::Tallyrun::Data {

// The callback holds `this`, so the facade must stay at one address while its repository is in
// use. `dataProvider` is copied into the first repository, not moved, because the second one takes
// it too.
HighScoresFacade::HighScoresFacade(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                   std::shared_ptr<const IGameProfileManager> gameProfileManager,
                                   std::shared_ptr<const IGameModelManager> gameModelManager,
                                   std::shared_ptr<const Localization::ILocalizationController> localization,
                                   HighScoresViewData::ScoreFormatter formatScore,
                                   HighScoresViewData::ArabicFixer fixArabic)
    : _highScoresRepository(
          std::move(gameProfileManager), dataProvider, std::move(gameModelManager),
          [this](std::int32_t oldBest, std::int32_t newBest) { AllTimeUpdated.Invoke(oldBest, newBest); }),
      _analyticsRepository(dataProvider),
      _dailyViewData(std::make_shared<HighScoresViewData>("game_screen_best_score_today",
                                                          "game_screen_animation_best_score_today",
                                                          localization, formatScore, fixArabic)),
      _weeklyViewData(std::make_shared<HighScoresViewData>("game_screen_best_score_week",
                                                           "game_screen_animation_best_score_week",
                                                           localization, formatScore, fixArabic)),
      _monthlyViewData(std::make_shared<HighScoresViewData>("game_screen_best_score_month",
                                                            "game_screen_animation_best_score_month",
                                                            localization, formatScore, fixArabic)),
      _allTimeViewData(std::make_shared<HighScoresViewData>("game_screen_best_score_all_time",
                                                            "game_screen_animation_best_score_all_time",
                                                            localization, formatScore, fixArabic)),
      _nullViewData(std::make_shared<HighScoresViewData>("", "", localization, formatScore, fixArabic)) {}

void HighScoresFacade::OnGameEnter() {
    // Otherwise the first pick of this game could count as a move from the last view of the
    // previous one.
    _lastReturnedViewData.reset();
    _initialDeltas = _highScoresRepository.CalculateDeltas();
    // Saved as well as kept in memory, so a quit event sent after a restart still has gains to
    // compare with.
    _analyticsRepository.SetAnalyticsData(*_initialDeltas);
}

std::shared_ptr<HighScoresViewData> HighScoresFacade::GetNearestHighScore(std::optional<std::int32_t> score,
                                                                          bool readOnly) {
    const std::int32_t s = score.value_or(_highScoresRepository.GetCurrent());
    const std::int32_t a = _highScoresRepository.GetAllTime();
    const std::int32_t m = _highScoresRepository.GetMonthly();
    const std::int32_t w = _highScoresRepository.GetWeekly();
    const std::int32_t d = _highScoresRepository.GetDaily();
    std::shared_ptr<HighScoresViewData> picked;
    std::int32_t value = 0;
    // A period whose best equals the next longer one's is skipped in favour of the longer one, and
    // a tie with the score still counts as ahead. With bests of 300, 800, 800 and 2000 from day to
    // all time and a score of 500, the day is behind, the week equals the month, and the month is
    // picked with 800.
    if (d != w && d != 0 && d >= s) {
        picked = _dailyViewData;
        value = d;
    } else if (w != m && w != 0 && w >= s) {
        picked = _weeklyViewData;
        value = w;
    } else if (m != a && m != 0 && m >= s) {
        picked = _monthlyViewData;
        value = m;
    } else if (a != 0 && a >= s) {
        picked = _allTimeViewData;
        value = a;
    } else if (!_lastReturnedViewData) {
        return nullptr;
    } else {
        // Every best is passed after an earlier pick: this view has empty keys and the value 0,
        // and on the change it takes over that pick's new-best text.
        picked = _nullViewData;
    }
    PrepareViewData(picked, value, readOnly);
    return picked;
}

void HighScoresFacade::PrepareViewData(const std::shared_ptr<HighScoresViewData>& viewData,
                                       std::int32_t value, bool readOnly) {
    // The first pick has nothing before it and is no record. A read-only call leaves the
    // remembered view alone, so repeating it reports the same change again.
    const bool changed = _lastReturnedViewData && _lastReturnedViewData != viewData;
    if (changed) {
        viewData->BeatenNewBestScoreText = _lastReturnedViewData->GetNewBestScoreText();
    }
    viewData->SetScore(value);
    viewData->IsNewRecord = changed;
    if (!readOnly) {
        _lastReturnedViewData = viewData;
    }
}

std::shared_ptr<HighScoresViewData> HighScoresFacade::GetDailyHighScore(std::int32_t score) {
    // Read-only keeps the sequence of picks intact, but the shared view is still rewritten, also
    // for a caller that already holds it.
    PrepareViewData(_dailyViewData, score, true);
    return _dailyViewData;
}

std::shared_ptr<HighScoresViewData> HighScoresFacade::GetWeeklyHighScore(std::int32_t score) {
    PrepareViewData(_weeklyViewData, score, true);
    return _weeklyViewData;
}

std::shared_ptr<HighScoresViewData> HighScoresFacade::GetMonthlyHighScore(std::int32_t score) {
    PrepareViewData(_monthlyViewData, score, true);
    return _monthlyViewData;
}

std::shared_ptr<HighScoresViewData> HighScoresFacade::GetAllTimeHighScore(std::int32_t score) {
    PrepareViewData(_allTimeViewData, score, true);
    return _allTimeViewData;
}

HighScores::HighScoresValuesData HighScoresFacade::CalculateWinScreenValues() const {
    return {_highScoresRepository.GetAllTime(), _highScoresRepository.GetMonthly(),
            _highScoresRepository.GetWeekly(), _highScoresRepository.GetDaily()};
}

HighScores::HighScoresValuesData HighScoresFacade::CalculateWinScreenDeltas() {
    return _highScoresRepository.GetLastDeltas();
}

std::string HighScoresFacade::GetBeatenHighScoreText(const HighScores::HighScoresValuesData& deltas) {
    // Longest period first, as one score can beat several bests at once and only one title is
    // shown.
    if (deltas.AllTime >= 1) {
        return "win_screen_title_best_score_all_time";
    }
    if (deltas.Monthly >= 1) {
        return "win_screen_title_best_score_month";
    }
    if (deltas.Weekly >= 1) {
        return "win_screen_title_best_score_week";
    }
    if (deltas.Daily >= 1) {
        return "win_screen_title_best_score_today";
    }
    return {};
}

std::string HighScoresFacade::GetGameFinishAnalyticsValues(Gameplay::GameType gameType) {
    // A second update with the same score would find the bests already raised and replace a gain
    // of 200 with 0, so it runs only when no gains are stored.
    if (!_highScoresRepository.LastDeltas()) {
        _highScoresRepository.UpdateScoreFromValue();
    }
    return HighScoresAnalyticsRepository::GetAnalyticsValues(_highScoresRepository.LastDeltas(), gameType);
}

std::string HighScoresFacade::GetGameQuitAnalyticsValues(Gameplay::GameType gameType) {
    // These are live gains, so the call belongs before UpdateScore: once the bests are raised, no
    // gain is above 0 and the answer is "null".
    const auto deltas = _highScoresRepository.CalculateDeltas();
    if (!_initialDeltas) {
        if (!_analyticsRepository.HasAnalyticsData()) {
            return HighScoresAnalyticsRepository::AnalyticsValueNull;
        }
        _initialDeltas = _analyticsRepository.GetAnalyticsData();
    }
    return HighScoresAnalyticsRepository::GetRelativeAnalyticsValues(*_initialDeltas, deltas, gameType);
}

} // namespace Corvane::Tallyrun::Data
