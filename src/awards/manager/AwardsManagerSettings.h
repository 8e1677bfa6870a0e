#pragma once

#include <filesystem>
#include <string_view>

#include "awards/records/ActiveOptions.h"

namespace Corvane::Awards {

// The values of assets/settings/AwardsManagerSettings.json.
struct AwardsManagerSettings {
    // The tabs to activate while the saved data has none.
    ActiveOptions Options = ActiveOptions::Events;
    bool EnabledSwipes = true;
    bool ShowProgressOnZero = true;
    // Off: every unwatched count is 0.
    bool ShowNewAwardsBadges = true;

    ActiveOptions GetOptions() const { return Options; }

    // Keys "options" (a flags number), "enabledSwipes", "showProgressOnZero",
    // "showNewAwardsBadges"; a missing key keeps its default. A file that
    // cannot be read or is not a JSON object gives the defaults and one
    // report; a key of the wrong kind keeps its default.
    static AwardsManagerSettings Read(const std::filesystem::path& file);
    static AwardsManagerSettings FromJsonText(std::string_view text);
};

} // namespace Corvane::Awards
