#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Corvane::Tallyrun::Tournaments::TournamentsTemplateNames {

// The view templates a tournament bundle may name: the module's screens,
// pages and banners. Until the screens register their builders the content
// check takes these names as present; any other name is a missing template.
inline constexpr std::array<std::string_view, 12> Module = {
    "Tournaments.Leaderboards", "Tournaments.Calibration",     "Tournaments.TutorialPopUp",
    "Tournaments.TutorialPage", "Tournaments.TutorialPage2",   "Tournaments.TutorialPage3",
    "Tournaments.AwardPage",    "Tournaments.AwardPageAvatar", "Tournaments.Banner",
    "Tournaments.BannerRound",  "Tournaments.BannerCustom",    "Tournaments.BannerStandard"};

} // namespace Corvane::Tallyrun::Tournaments::TournamentsTemplateNames

namespace Corvane::Tallyrun::Tournaments::BannerTemplates {
// The bundle's own banner views, when the game asks for no banner type.
inline constexpr std::string_view Plain = "Tournaments.Banner";
inline constexpr std::string_view Round = "Tournaments.BannerRound";
} // namespace Corvane::Tallyrun::Tournaments::BannerTemplates

namespace Corvane::Tallyrun::Tournaments::TournamentsTemplateNames {

inline bool IsModuleTemplate(std::string_view name) {
    return std::find(Module.begin(), Module.end(), name) != Module.end();
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsTemplateNames
