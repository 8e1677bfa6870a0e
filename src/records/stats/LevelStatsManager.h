#pragma once

#include "core/data/IDataProvider.h"
#include "core/runtime/DateTime.h"
#include "records/serialization/LevelStatsData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Data {

// Launches and finished games per local calendar day, for the last 15 days
// that have a record, kept as JSON text under "SESSION_STATS_KEY" (with the
// integer 1 under "SESSION_STATS_VERSION"). A missing or unreadable record
// gives an empty one. Days are keyed by the 64-bit binary form of their local
// midnight. Main thread only.
class LevelStatsManager {
public:
    static constexpr int StatsMaxSize = 15;
    static constexpr const char* SessionStatsKey = "SESSION_STATS_KEY";
    static constexpr const char* SessionStatsVersionKey = "SESSION_STATS_VERSION";
    static constexpr int SessionStatsVersion = 1;

    using Clock = std::function<Core::DateTime()>;

    // `clock` empty means today's local date at midnight. `dataProvider`
    // must not be null.
    LevelStatsManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider, Clock clock = {});

    void TrackLaunch();
    void TrackLevelPassed(std::int32_t activity);

    // The day's games, -1 when the day has no record.
    std::int32_t CountGames(const Core::DateTime& date) const;
    std::int32_t CountSessions(const Core::DateTime& date) const;
    // The day's activity, at least its games; 0 without a record.
    std::int32_t GetActivity(const Core::DateTime& date) const;
    // The earliest recorded day; the largest date when there is none.
    Core::DateTime GetMinDate() const;
    std::size_t RecordsCount() const;

    // The games of the `days` whole days before today (today excluded); -1
    // for more than 14 days, or when `needAllDays` and the record is younger.
    // `countZeroGames` changes nothing.
    std::int32_t GetGamesPerDayForWholeLastDays(int days, bool needAllDays, bool countZeroGames) const;
    struct AverageActivity {
        std::int32_t ActiveDays = 0;
        std::int32_t Average = 0;
    };
    std::optional<AverageActivity> TryGetAverageActivityPerDay(int targetDaysCount, bool requireAllDays,
                                                               bool ignoreInactiveDays) const;
    // Each recorded day among the `days` days ending on `from`, at most 15.
    std::map<Core::DateTime, std::int32_t> GetPassedLevelsByDays(const Core::DateTime& from, int days) const;

    // The day key of a date (its date part, local).
    static std::int64_t DayKey(const Core::DateTime& date);

private:
    void LoadIfNeeded();
    void Trim();
    void Save();
    bool HasAllDays(int days) const;
    const Quillet::Scripts::LevelsStats::LevelStatsDay* Day(const Core::DateTime& date) const;

    const std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    const Clock _getTime;
    std::optional<Quillet::Scripts::LevelsStats::LevelStatsData> _levelStatsData;
};

} // namespace Corvane::Tallyrun::Data
