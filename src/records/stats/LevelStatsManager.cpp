/*
 * Keeps one record of sessions, games and activity per calendar day and answers questions about
 * recent days from these records. The two Track methods load the stored document on first use,
 * change today's record, drop the earliest surplus days and write the whole document back. The
 * queries never load anything: until the data is in memory they answer as for an empty store. All
 * of them find a day through the same key, which DayKey makes from the date.
 */
#include "records/stats/LevelStatsManager.h"

#include "base/Exceptions.h"
#include "core/json/JsonForm.h"
#include "core/runtime/CTime.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Data {

namespace {

using nlohmann::json;
using Quillet::Scripts::LevelsStats::LevelStatsData;
using Quillet::Scripts::LevelsStats::LevelStatsDay;

// A missing member, a fraction or a number outside 32 bits reads as 0; 3000000000, for example,
// gives 0.
std::int32_t IntMember(const json& object, const char* name) {
    if (object.is_object() && object.contains(name) && object[name].is_number_integer()) {
        const auto value = object[name].get<std::int64_t>();
        if (value >= INT32_MIN && value <= INT32_MAX) {
            return static_cast<std::int32_t>(value);
        }
    }
    return 0;
}

LevelStatsData FromDocument(const json& document) {
    LevelStatsData data;
    if (!document.is_object() || !document.contains("SerializedStats") ||
        !document["SerializedStats"].is_object()) {
        return data;
    }
    for (const auto& [key, day] : document["SerializedStats"].items()) {
        try {
            std::size_t used = 0;
            const std::int64_t dayKey = std::stoll(key, &used);
            // stoll stops at the first character that is no digit: "12x" gives 12 with used = 2 of
            // 3, so the key is dropped, not read as 12.
            if (used != key.size()) {
                continue;
            }
            data.SerializedStats.TryAdd(dayKey, LevelStatsDay{IntMember(day, "SessionsCount"),
                                                              IntMember(day, "GamesCount"),
                                                              IntMember(day, "Activity")});
        } catch (const std::exception&) {
            // A key that is not a number is no day.
        }
    }
    return data;
}

json ToDocument(const LevelStatsData& data) {
    json days = json::object();
    // JSON object keys are text, so the day keys are written in decimal, the form FromDocument
    // reads back.
    for (const auto& [key, day] : data.SerializedStats) {
        days[std::to_string(key)] = {
            {"SessionsCount", day.SessionsCount}, {"GamesCount", day.GamesCount}, {"Activity", day.Activity}};
    }
    return {{"Stats", json::object()}, {"SerializedStats", days}};
}

Core::DateTime DateOfKey(std::int64_t key) {
    // A key that is no date is the earliest, so it is trimmed first.
    return Core::DateTime::TryFromBinary(key).value_or(Core::DateTime()).Date();
}

} // namespace

LevelStatsManager::LevelStatsManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider, Clock clock)
    : _dataProvider(std::move(dataProvider)),
      _getTime(clock ? std::move(clock) : Clock([] { return Core::CTime::Now().Date(); })) {
    if (!_dataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
}

// Dropping the time and fixing the kind gives each moment of one date the same key, whatever kind
// the caller passes.
std::int64_t LevelStatsManager::DayKey(const Core::DateTime& date) {
    return Core::DateTime::SpecifyKind(date.Date(), Core::DateTimeKind::Local).ToBinary();
}

void LevelStatsManager::LoadIfNeeded() {
    if (_levelStatsData) {
        return;
    }
    _levelStatsData = FromDocument(_dataProvider->GetValue<json>(SessionStatsKey, json::object()));
}

void LevelStatsManager::Trim() {
    // A loop, because a loaded document may be more than one day over the limit; each turn removes
    // the earliest day.
    while (_levelStatsData->SerializedStats.Count() > static_cast<std::size_t>(StatsMaxSize)) {
        std::int64_t earliestKey = 0;
        std::optional<Core::DateTime> earliest;
        for (const auto& [key, day] : _levelStatsData->SerializedStats) {
            if (!earliest || DateOfKey(key) < *earliest) {
                earliest = DateOfKey(key);
                earliestKey = key;
            }
        }
        _levelStatsData->SerializedStats.Remove(earliestKey);
    }
}

// Dereferences the loaded data, so LoadIfNeeded has to run first.
void LevelStatsManager::Save() {
    _dataProvider->SetValue<json>(SessionStatsKey, ToDocument(*_levelStatsData));
    _dataProvider->SetValue<std::int32_t>(SessionStatsVersionKey, SessionStatsVersion);
}

void LevelStatsManager::TrackLaunch() {
    LoadIfNeeded();
    const std::int64_t key = DayKey(_getTime());
    if (auto* day = _levelStatsData->SerializedStats.Find(key)) {
        ++day->SessionsCount;
    } else {
        _levelStatsData->SerializedStats.Add(key, LevelStatsDay{1, 0, 0});
    }
    Trim();
    Save();
}

void LevelStatsManager::TrackLevelPassed(std::int32_t activity) {
    LoadIfNeeded();
    const std::int64_t key = DayKey(_getTime());
    auto* day = _levelStatsData->SerializedStats.Find(key);
    // A game may finish on a day without a launch, such as just after midnight; its record then
    // starts with 0 sessions.
    if (!day) {
        _levelStatsData->SerializedStats.Add(key, LevelStatsDay{});
        day = _levelStatsData->SerializedStats.Find(key);
    }
    // `day` points into the collection, so it is used up before Trim can remove records.
    ++day->GamesCount;
    day->Activity += activity;
    Trim();
    Save();
}

const LevelStatsDay* LevelStatsManager::Day(const Core::DateTime& date) const {
    if (!_levelStatsData) {
        return nullptr;
    }
    return _levelStatsData->SerializedStats.Find(DayKey(date));
}

// -1 means no record for the day, as opposed to a recorded day with 0 games.
std::int32_t LevelStatsManager::CountGames(const Core::DateTime& date) const {
    const auto* day = Day(date);
    return day ? day->GamesCount : -1;
}

std::int32_t LevelStatsManager::CountSessions(const Core::DateTime& date) const {
    const auto* day = Day(date);
    return day ? day->SessionsCount : -1;
}

std::int32_t LevelStatsManager::GetActivity(const Core::DateTime& date) const {
    const auto* day = Day(date);
    // A day counts at least as active as its games: 3 games with a stored activity of 0 give 3.
    return day ? std::max(day->Activity, day->GamesCount) : 0;
}

std::size_t LevelStatsManager::RecordsCount() const {
    return _levelStatsData ? _levelStatsData->SerializedStats.Count() : 0;
}

Core::DateTime LevelStatsManager::GetMinDate() const {
    std::optional<Core::DateTime> earliest;
    if (_levelStatsData) {
        for (const auto& [key, day] : _levelStatsData->SerializedStats) {
            if (!earliest || DateOfKey(key) < *earliest) {
                earliest = DateOfKey(key);
            }
        }
    }
    // With no records the latest possible date is returned, which HasAllDays sees as later than
    // today and answers with false.
    return earliest.value_or(Core::DateTime::MaxValue());
}

bool LevelStatsManager::HasAllDays(int days) const {
    const Core::DateTime today = _getTime().Date();
    const Core::DateTime earliest = GetMinDate();
    if (earliest > today) {
        return false;
    }
    // Looks only at how far back the records reach, not at gaps between them. For 7 days on the
    // 10th, an earliest record of the 3rd is enough and one of the 4th is not.
    return (today - earliest).TotalDays() >= days;
}

std::int32_t LevelStatsManager::GetGamesPerDayForWholeLastDays(int days, bool needAllDays, bool) const {
    if (days > 14) {
        return -1;
    }
    if (needAllDays && !HasAllDays(days)) {
        return -1;
    }
    // The window ends yesterday: 3 days on the 10th cover the 7th, 8th and 9th. The result is
    // their sum, and a day without a record (-1) adds nothing.
    const Core::DateTime first = _getTime().Date().AddDays(-days);
    std::int32_t total = 0;
    for (int i = 0; i < days; ++i) {
        if (const auto games = CountGames(first.AddDays(i)); games > 0) {
            total += games;
        }
    }
    return total;
}

std::optional<LevelStatsManager::AverageActivity>
LevelStatsManager::TryGetAverageActivityPerDay(int targetDaysCount, bool requireAllDays,
                                               bool ignoreInactiveDays) const {
    if (targetDaysCount > 14 || (requireAllDays && !HasAllDays(targetDaysCount))) {
        return std::nullopt;
    }
    // Same window, without today. Activities 3, 0 and 4 give 7 / 2 = 3.5, rounded up to 4 over 2
    // days, when inactive days are ignored, else 7 / 3, rounded up to 3 over 3 days.
    const Core::DateTime first = _getTime().Date().AddDays(-targetDaysCount);
    std::int32_t activeDays = 0;
    float sum = 0;
    for (int i = 0; i < targetDaysCount; ++i) {
        const std::int32_t activity = GetActivity(first.AddDays(i));
        if (activity > 0 || !ignoreInactiveDays) {
            ++activeDays;
            sum += static_cast<float>(activity);
        }
    }
    // Reached with zero when no day counted; it also keeps the division below from dividing by
    // zero.
    if (activeDays == 0) {
        return std::nullopt;
    }
    return AverageActivity{activeDays,
                           static_cast<std::int32_t>(std::ceil(sum / static_cast<float>(activeDays)))};
}

std::map<Core::DateTime, std::int32_t> LevelStatsManager::GetPassedLevelsByDays(const Core::DateTime& from,
                                                                                int days) const {
    std::map<Core::DateTime, std::int32_t> passed;
    const int count = std::min(days, StatsMaxSize);
    for (int i = 0; i < count; ++i) {
        // Here `from` is the last day and is included: 3 days from the 10th cover the 8th to the
        // 10th. Days without a record are left out, days with 0 games stay in.
        const Core::DateTime day = from.AddDays(-(count - 1) + i);
        if (const auto games = CountGames(day); games >= 0) {
            passed[day] = games;
        }
    }
    return passed;
}

} // namespace Corvane::Tallyrun::Data
