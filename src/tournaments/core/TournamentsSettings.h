#pragma once

#include "tournaments/core/TournamentsEnums.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Platform {
class IConfigController;
}

namespace Corvane::Tallyrun::Tournaments {

// One custom award of the settings; nothing reads the list.
struct AwardInfo {
    std::string resourceId;
    TrophyType type = TrophyType::None;
    LeaderboardType leaderboardType = LeaderboardType::None;
    bool operator==(const AwardInfo&) const = default;
};

// The module's settings asset, assets/settings/TournamentsSettings.json.
// Fields the file lacks keep these defaults; fonts are the names of the
// localization's font styles, and there is no particle material.
struct TournamentsSettings {
    // The switch when the remote configuration has no "tournaments_enabled".
    bool IsTournamentsEnabled = true;
    std::string MediumGamehostFont = "BodyBold";
    std::string DefaultGamehostFont = "BodyDefault";
    bool UseSwipeForLeaderboards = false;
    // The tournament bundle's name when a tournament names no content; empty for none.
    std::string DefaultBundleDataName;
    std::string CalibrationFinishKey = "tournaments_calibration_finish_description_points";
    std::string CalibrationOneLevelLeftKey = "tournaments_calibration_description_1";
    std::string CalibrationManyLevelsLeftKey = "tournaments_calibration_description";
    std::string BannerDescKey = "tournaments_banner_score";
    std::string WidgetCalibrationSingleLevelKey = "tournaments_widget_calibration_1";
    std::string WidgetCalibrationLevelKey = "tournaments_widget_calibration";
    std::vector<std::string> TutorialDescKey = {"tournaments_tutorial_description_1",
                                                "tournaments_tutorial_description_2_glimmerfind",
                                                "tournaments_tutorial_description_3"};
    std::string AvatarsPromotionPopupCustomKey;
    bool TutorialIsStars = true;
    bool UseStarIconForPlayerOnLeaderboard = false;
    bool UseStarIconOnWidget = false;
    std::string WidgetSecondRowTotalCustomKey;
    std::string WidgetSecondRowMaxCustomKey;
    // 0 or more overrides the canvas order; negative leaves it.
    std::int32_t PopUpSortingOrder = -1;
    std::int32_t ScreenSortingOrder = -1;
    std::vector<AwardInfo> CustomAwards;
    bool IsNewWidget = true;
    bool IsAnimatedWidget = true;

    // True when the remote "tournaments_enabled" (default: 1 when
    // IsTournamentsEnabled, else 0) equals 1. Read once a run, at start-up.
    bool GetTournamentsEnabled(Platform::IConfigController& config) const;

    // Unknown or mistyped keys keep the defaults; a file that is not a JSON
    // object gives the defaults after a report.
    static TournamentsSettings FromJsonText(std::string_view text);
    static TournamentsSettings Read(const std::filesystem::path& assets);
    bool operator==(const TournamentsSettings&) const = default;
};

} // namespace Corvane::Tallyrun::Tournaments
