#pragma once

#include "core/data/IDataProvider.h"
#include "records/serialization/HighScoresValuesData.h"
#include "session/api/GameType.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Data {

// The gains saved at game entry ("save/high_scores_analytics.bin") and the
// "high_score" values of the game-finish and game-quit events.
class HighScoresAnalyticsRepository {
public:
    static constexpr const char* GameQuitAnalyticsSaveKey = "save/high_scores_analytics.bin";
    static constexpr const char* AnalyticsValueNull = "null";

    explicit HighScoresAnalyticsRepository(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    void SetAnalyticsData(const HighScores::HighScoresValuesData& values);
    bool HasAnalyticsData() const;
    // Zeros when nothing reads.
    HighScores::HighScoresValuesData GetAnalyticsData() const;

    // "all_time,this_month,this_week,today" for the periods with a gain above
    // 0, in that order, in the default game only; "null" when none.
    static std::string GetAnalyticsValues(const std::optional<HighScores::HighScoresValuesData>& deltas,
                                          Gameplay::GameType gameType);
    // The same for the periods passed since game entry (initial gain below 1,
    // current gain above 0).
    static std::string GetRelativeAnalyticsValues(const HighScores::HighScoresValuesData& initialDeltas,
                                                  const HighScores::HighScoresValuesData& deltas,
                                                  Gameplay::GameType gameType);

private:
    const std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
};

} // namespace Corvane::Tallyrun::Data
