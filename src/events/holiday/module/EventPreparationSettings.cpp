/*
 * Builds the module's settings from JSON by laying well-typed members over the defaults, and
 * offers a separate check of the result that FromJson does not run itself.
 */
#include "events/holiday/module/EventPreparationSettings.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {
// The field's type picks the accepted JSON type, with no conversion: for an int, 3 is taken while
// 3.0 and "3" leave the field as it was. A type other than bool or int falls to the string branch.
template <class T> void Read(const nlohmann::json& json, const char* name, T& field) {
    const auto found = json.find(name);
    if (found == json.end()) {
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) {
            field = found->get<bool>();
        }
    } else if constexpr (std::is_same_v<T, int>) {
        if (found->is_number_integer()) {
            field = found->get<int>();
        }
    } else if (found->is_string()) {
        field = found->get<std::string>();
    }
}
} // namespace

// An empty click sound id is an error only while its override is switched on.
std::optional<std::string> EventPreparationSettings::DataError() const {
    if (IsOverrideClickSoundId && OverrideClickSoundId.empty()) {
        return "OverrideClickSoundId is null or empty";
    }
    return std::nullopt;
}

EventPreparationSettings EventPreparationSettings::FromJson(const nlohmann::json& json) {
    EventPreparationSettings settings;
    // Any other JSON value, null included, yields plain defaults and no error.
    if (!json.is_object()) {
        return settings;
    }
    Read(json, "IsOverridePopupsSorting", settings.IsOverridePopupsSorting);
    Read(json, "PopupsSortingIndex", settings.PopupsSortingIndex);
    Read(json, "IsOverrideClickSoundId", settings.IsOverrideClickSoundId);
    Read(json, "OverrideClickSoundId", settings.OverrideClickSoundId);
    Read(json, "AdditionalAnalyticsForAnyLevelsMode", settings.AdditionalAnalyticsForAnyLevelsMode);
    Read(json, "AdditionalAnalyticsForScorePointsMode", settings.AdditionalAnalyticsForScorePointsMode);
    return settings;
}

} // namespace Corvane::Tallyrun::Events::Preparation
