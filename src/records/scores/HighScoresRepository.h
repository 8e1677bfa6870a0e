#pragma once

#include "core/data/IDataProvider.h"
#include "records/serialization/HighScoresData.h"
#include "records/serialization/HighScoresValuesData.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Data {

class IGameModelManager;
class IGameProfileManager;

// The four best scores of the default game ("save/high_scores_data.bin",
// the binary stack with backups), reset by the local calendar: today's when
// the date changes, this week's when the week number changes, this month's
// when the month number changes (years are not compared), all time never.
class HighScoresRepository {
public:
    static constexpr const char* DataSaveKey = "save/high_scores_data.bin";

    using AllTimeUpdated = std::function<void(std::int32_t oldBest, std::int32_t newBest)>;

    // Loads the bests (four zeros dated now when none read) and date-checks
    // them, which saves. None of the pointers may be null.
    HighScoresRepository(std::shared_ptr<const IGameProfileManager> gameProfileManager,
                         std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                         std::shared_ptr<const IGameModelManager> gameModelManager,
                         AllTimeUpdated onAllTimeUpdated);

    std::int32_t GetCurrent() const;
    std::int32_t GetAllTime() const { return _highScoresData.AllTimeHighScore->Value; }
    std::int32_t GetMonthly() const { return _highScoresData.MonthlyHighScore->Value; }
    std::int32_t GetWeekly() const { return _highScoresData.WeeklyHighScore->Value; }
    std::int32_t GetDaily() const { return _highScoresData.DailyHighScore->Value; }
    const HighScores::HighScoresData& Data() const { return _highScoresData; }

    bool HasNonZeroHighScore() const;
    // The current score minus each period's best.
    HighScores::HighScoresValuesData CalculateDeltas() const;
    // Raises the bests to the current score; only in the default game.
    void UpdateScoreFromValue();
    // Resets the periods the calendar has left, then saves.
    void UpdateScoreFromDate();
    // The shell calls it whenever the active scene changes.
    void OnActiveSceneChanged();
    const std::optional<HighScores::HighScoresValuesData>& LastDeltas() const {
        return _highScoresLastDeltas;
    }
    HighScores::HighScoresValuesData GetLastDeltas();

private:
    void Save();

    const std::shared_ptr<const IGameProfileManager> _gameProfileManager;
    const std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    const std::shared_ptr<const IGameModelManager> _gameModelManager;
    const AllTimeUpdated _onAllTimeUpdated;
    HighScores::HighScoresData _highScoresData;
    bool _initialized = false;
    std::optional<HighScores::HighScoresValuesData> _highScoresLastDeltas;
};

} // namespace Corvane::Tallyrun::Data
