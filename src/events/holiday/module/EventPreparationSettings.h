#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// The module's settings asset (assets/settings/EventPreparationSettings.json).
// Every field is optional in the file; a missing one keeps its default.
struct EventPreparationSettings {
    bool IsOverridePopupsSorting = false;
    int PopupsSortingIndex = 0;
    bool IsOverrideClickSoundId = false;
    std::string OverrideClickSoundId;
    bool AdditionalAnalyticsForAnyLevelsMode = false;
    bool AdditionalAnalyticsForScorePointsMode = false;

    // None when the settings hold together.
    std::optional<std::string> DataError() const;
    // Members of the wrong type keep their defaults.
    static EventPreparationSettings FromJson(const nlohmann::json& json);
};

} // namespace Corvane::Tallyrun::Events::Preparation
