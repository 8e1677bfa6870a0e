/*
 * Builds the playable data of one day from its month's level list. GetGameData fetches the list as
 * text, falling back to the month the pack was filed under, then Parse turns it into levels and
 * GetLevelData picks the day by its key. Missing or unreadable text is reported and gives null,
 * while a day absent from the list is reported and replaced by a default level, so game data still
 * comes back.
 */
#include "daily_challenge/game/DcLevels.h"

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "daily_challenge/content/cache/DailyChallengeResourcesProvider.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::DailyChallenge::DcLevels {

namespace {

constexpr int DailyMode = 2;
using Platform::ExceptionReason;

void Report(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, ExceptionReason reason,
            std::string_view object, const std::string& message) {
    errors.SendGameDataError("content_file", DailyMode, reason, object, message);
}

std::string DayText(const Core::DateTime& date) {
    return fmt::format("{}-{}-{}", date.Year(), date.Month(), date.Day());
}

// The member whose name equals `key` regardless of letter case.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    // The result points into the object, so it must not outlive the parsed json.
    if (!object.is_object()) {
        return nullptr;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::ranges::equal(it.key(), key,
                               [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            return &it.value();
        }
    }
    return nullptr;
}

// An absent or null member gives the fallback, but one of the wrong kind, such as text for a
// score, throws; Parse catches that and rejects the whole list.
template <typename T> T Read(const nlohmann::json& object, std::string_view key, T fallback) {
    const nlohmann::json* value = Member(object, key);
    if (!value || value->is_null()) {
        return fallback;
    }
    return value->get<T>();
}

DcLevelData ReadLevel(const nlohmann::json& level) {
    DcLevelData data;
    data.id = Read<std::string>(level, "id", "");
    data.score = Read<std::int32_t>(level, "score", 0);
    if (const nlohmann::json* stages = Member(level, "stages"); stages && stages->is_array()) {
        for (const nlohmann::json& stage : *stages) {
            DcStageData s;
            // A seed that is not text is skipped instead of throwing, and the stage is still
            // added, so later stages keep their positions.
            if (const nlohmann::json* seed = Member(stage, "seed"); seed && seed->is_string()) {
                s.seed = seed->get<std::string>();
            }
            s.adds = Read<std::int32_t>(stage, "adds", 0);
            data.stages.push_back(std::move(s));
        }
    }
    return data;
}

// The month whose name the day's pack files its list under: the cached
// content entry of the pack the day is played from.
std::optional<Core::DateTime> PackMonth(DailyChallengeDataController& data, const Core::DateTime& date) {
    const auto file = data.GetFileByDateWithRepeatableReplacement(date);
    if (!file) {
        return std::nullopt;
    }
    for (const auto& [key, content] : data.CacheManagerData().CachedContent) {
        if (content.FileId == file->FileId) {
            return DateTimeExtensions::FromUnixTimestamp(content.Date);
        }
    }
    return std::nullopt;
}

} // namespace

std::string AssetName(const Core::DateTime& date) {
    return fmt::format("{:04}-{:02}", date.Year(), date.Month());
}
// 7 March gives "03.07"; without a year, the key also matches in a pack that comes from another
// year.
std::string LevelKey(const Core::DateTime& date) {
    return fmt::format("{:02}.{:02}", date.Month(), date.Day());
}
// 7 March 2024 gives "dc_2024.3.7", unpadded unlike the keys above; saved games are looked up by
// this text, so another format would no longer find the existing ones.
std::string SaveKey(const Core::DateTime& date) {
    return fmt::format("dc_{}.{}.{}", date.Year(), date.Month(), date.Day());
}
std::string BoardPackName(const Core::DateTime& date) {
    return fmt::format("dc_{:04}_{:02}.cvr", date.Year(), date.Month());
}

std::optional<DcLevelsData> Parse(std::string_view text) {
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        const nlohmann::json* levels = Member(root, "Levels");
        // An empty list passes as valid; GetLevelData then reports the day as missing.
        if (!levels || !levels->is_array()) {
            return std::nullopt;
        }
        DcLevelsData data;
        for (const nlohmann::json& level : *levels) {
            data.Levels.push_back(ReadLevel(level));
        }
        return data;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

DcLevelData GetLevelData(const DcLevelsData& levels, const Core::DateTime& date, bool dcloTypeNew,
                         Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    const std::string wanted = LevelKey(date);
    const auto found = std::ranges::find(levels.Levels, wanted, &DcLevelData::id);
    if (found == levels.Levels.end()) {
        Report(errors, ExceptionReason::invalid_value, "String",
               "Cannot find requested level data for " + DayText(date));
        // The replacement has no stages and the default score, whichever way the switch is set.
        DcLevelData empty;
        empty.score = DefaultScoreTarget;
        return empty;
    }
    DcLevelData level = *found;
    // Under the new type a score of 0 is kept and not reported; under the old one it becomes the
    // default.
    if (level.score <= 0 && !dcloTypeNew) {
        Report(errors, ExceptionReason::invalid_value, wanted, "Invalid pack: no score");
        level.score = DefaultScoreTarget;
    }
    return level;
}

std::shared_ptr<DcGameData> GetGameData(const Sources& sources, const Core::DateTime& date, float progress,
                                        PlayClickSource source,
                                        std::shared_ptr<const Gameplay::IBoardData> board) {
    std::optional<std::string> text = sources.Resources.GetResourceString(date, AssetName(date));
    // Empty text, as opposed to no value, leads to a second try: if a day in March 2024 is played
    // from a March 2023 pack and "2024-03" gives empty text, "2023-03" is asked for with the same
    // date.
    if (text && text->empty()) {
        if (const auto month = PackMonth(sources.Data, date); month && AssetName(*month) != AssetName(date)) {
            text = sources.Resources.GetResourceString(date, AssetName(*month));
        }
    }
    if (!text || text->empty()) {
        Report(sources.Errors, ExceptionReason::no_data, "String",
               "Resource string is empty for " + DayText(date));
        return nullptr;
    }
    const auto levels = Parse(*text);
    if (!levels) {
        Report(sources.Errors, ExceptionReason::converting_exception, "String",
               "Cannot parse string for " + DayText(date));
        return nullptr;
    }
    auto level =
        std::make_shared<DcLevelData>(GetLevelData(*levels, date, sources.DcloTypeNew, sources.Errors));
    auto data = std::make_shared<DcGameData>(std::move(level), date, source, std::move(board), SaveKey(date));
    // The sender's Decide reads this back to choose between starting at once and opening the
    // sheet.
    data->SetLevelProgress(progress);
    return data;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DcLevels
