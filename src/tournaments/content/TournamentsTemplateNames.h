#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Corvane::Tallyrun::Tournaments::TournamentsTemplateNames {

// The view templates a tournament bundle may name: the module's screens,
// pages and banners. Until the screens register their builders the content
// check takes these names as present; any other name is a missing template.
inline constexpr std::array<std::string_view, 9> Module = {
    "Tournaments.Leaderboards",     "Tournaments.Calibration",  "Tournaments.TutorialPopUp",
    "Tournaments.TutorialPage",     "Tournaments.AwardPage",    "Tournaments.AwardPageAvatar",
    "Tournaments.Banner",           "Tournaments.BannerCustom", "Tournaments.BannerStandard"};

inline bool IsModuleTemplate(std::string_view name) {
    return std::find(Module.begin(), Module.end(), name) != Module.end();
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsTemplateNames
