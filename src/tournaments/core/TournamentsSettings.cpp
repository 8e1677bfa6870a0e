/*
 * Loads the module's settings from a JSON file in the assets and answers whether tournaments are
 * switched on. Read() fetches the bytes and FromJsonText() overlays the keys it finds on a
 * default-constructed object, so a missing or mistyped key keeps its default. An unreadable file
 * or malformed text is reported and gives plain defaults, not an exception.
 */
#include "tournaments/core/TournamentsSettings.h"

#include "core/data/RegularFile.h"
#include "session/api/platform/IConfigController.h"
#include "tournaments/core/TournamentsReports.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

namespace Corvane::Tallyrun::Tournaments {

namespace {

constexpr std::string_view Source = "TournamentsSettings";

// The type of the target field selects the JSON kind that is accepted. Any other kind, null
// included, leaves the value as it was.
template <class T> void ReadKey(const nlohmann::json& object, const char* key, T& value) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) {
            value = found->get<bool>();
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) {
            value = found->get<std::string>();
        }
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        if (found->is_array()) {
            // The list replaces the default instead of extending it, so an empty array empties the
            // field.
            value.clear();
            for (const auto& item : *found) {
                // An item that is not a string becomes an empty one, which keeps the positions of
                // the rest: ["a", 3, "b"] gives "a", "", "b".
                value.push_back(item.is_string() ? item.get<std::string>() : std::string());
            }
        }
    } else if (found->is_number_integer()) {
        // Reached for whole numbers only: 5 is stored, while 5.0 and "5" are ignored.
        value = found->get<T>();
    }
}

// Items that are not objects are skipped, but an object with missing or unknown names is still
// added, with None in those fields.
void ReadAwards(const nlohmann::json& object, std::vector<AwardInfo>& awards) {
    const auto found = object.find("customAwards");
    if (found == object.end() || !found->is_array()) {
        return;
    }
    for (const auto& item : *found) {
        if (!item.is_object()) {
            continue;
        }
        AwardInfo award;
        ReadKey(item, "resourceId", award.resourceId);
        std::string type;
        std::string board;
        ReadKey(item, "type", type);
        ReadKey(item, "leaderboardType", board);
        // Expects member names such as "Gold", unlike ParseTrophyType(), which takes the wire's
        // "gold".
        award.type = Base::ParseEnum<TrophyType>(type).value_or(TrophyType::None);
        award.leaderboardType = Base::ParseEnum<LeaderboardType>(board).value_or(LeaderboardType::None);
        awards.push_back(std::move(award));
    }
}

} // namespace

// The setting from the file is just the fallback passed to the remote config. Only exactly 1
// enables the module, so a remote 2 means off.
bool TournamentsSettings::GetTournamentsEnabled(Platform::IConfigController& config) const {
    return config.GetConfigValue("tournaments_enabled", IsTournamentsEnabled ? 1 : 0) == 1;
}

TournamentsSettings TournamentsSettings::FromJsonText(std::string_view text) {
    TournamentsSettings settings;
    // With exceptions turned off, malformed text yields a discarded value. That is not an object,
    // so the test below catches it together with valid JSON of another kind, such as an array.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        TournamentsReports::SendGameHandledException(Source, "parse_error");
        return settings;
    }
    ReadKey(object, "isTournamentsEnabled", settings.IsTournamentsEnabled);
    ReadKey(object, "mediumGamehostFont", settings.MediumGamehostFont);
    ReadKey(object, "defaultGamehostFont", settings.DefaultGamehostFont);
    // The key and the field have different names here, so searching for one will not find the
    // other.
    ReadKey(object, "leaderboardsSwipeAndroid", settings.UseSwipeForLeaderboards);
    ReadKey(object, "defaultBundleDataName", settings.DefaultBundleDataName);
    ReadKey(object, "calibrationFinishKey", settings.CalibrationFinishKey);
    ReadKey(object, "calibrationOneLevelLeftKey", settings.CalibrationOneLevelLeftKey);
    ReadKey(object, "calibrationManyLevelsLeftKey", settings.CalibrationManyLevelsLeftKey);
    ReadKey(object, "bannerDescKey", settings.BannerDescKey);
    ReadKey(object, "widgetCalibrationSingleLevelKey", settings.WidgetCalibrationSingleLevelKey);
    ReadKey(object, "widgetCalibrationLevelKey", settings.WidgetCalibrationLevelKey);
    ReadKey(object, "tutorialDescKey", settings.TutorialDescKey);
    ReadKey(object, "avatarsPromotionPopupCustomKey", settings.AvatarsPromotionPopupCustomKey);
    ReadKey(object, "tutorialIsStars", settings.TutorialIsStars);
    ReadKey(object, "useStarIconForPlayerOnLeaderboard", settings.UseStarIconForPlayerOnLeaderboard);
    ReadKey(object, "useStarIconOnWidget", settings.UseStarIconOnWidget);
    ReadKey(object, "widgetSecondRowTotalCustomKey", settings.WidgetSecondRowTotalCustomKey);
    ReadKey(object, "widgetSecondRowMaxCustomKey", settings.WidgetSecondRowMaxCustomKey);
    ReadKey(object, "popUpSortingOrder", settings.PopUpSortingOrder);
    ReadKey(object, "screenSortingOrder", settings.ScreenSortingOrder);
    ReadAwards(object, settings.CustomAwards);
    ReadKey(object, "isNewWidget", settings.IsNewWidget);
    ReadKey(object, "isAnimatedWidget", settings.IsAnimatedWidget);
    return settings;
}

TournamentsSettings TournamentsSettings::Read(const std::filesystem::path& assets) {
    auto read = DataManagement::RegularFile::TryReadAll(assets / "settings" / "TournamentsSettings.json",
                                                        DataManagement::RegularFile::Limits::SettingsJson,
                                                        DataManagement::RegularFile::Links::Follow);
    if (!read) {
        TournamentsReports::SendGameHandledException(Source, "no_data");
        return {};
    }
    const auto& bytes = read.Value();
    // The view points into the buffer held by read, which lives until the call returns. The
    // settings keep copies of their strings, so nothing refers to the buffer afterwards.
    return FromJsonText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace Corvane::Tallyrun::Tournaments
