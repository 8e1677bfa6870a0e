/*
 * Turns a settings JSON file into EventsBookStorySettings, starting from the struct's defaults and
 * overwriting just the fields whose value has the expected type.
 */
#include "events/book_story/module/EventsBookStorySettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

// The target type picks the check: bool and string need their own JSON type, other types an
// integer. For an integer field holding 1, the values 2.0, "2" and null leave 1 in place, while 2
// replaces it.
template <class T> void Take(const nlohmann::json& json, const char* key, T& value) {
    const auto found = json.find(key);
    if (found == json.end()) {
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
    } else if (found->is_number_integer()) {
        value = found->get<T>();
    }
}

} // namespace

EventsBookStorySettings EventsBookStorySettings::FromJson(const nlohmann::json& json) {
    EventsBookStorySettings settings;
    if (!json.is_object()) {
        return settings;
    }
    Take(json, "AdditionalValueForPopupsSortingIndex", settings.AdditionalValueForPopupsSortingIndex);
    Take(json, "IsPageFlipBySwipeEnabled", settings.IsPageFlipBySwipeEnabled);
    Take(json, "AdditionalAnalyticsForAnyLevelsMode", settings.AdditionalAnalyticsForAnyLevelsMode);
    if (const auto sounds = json.find("SoundsSettings"); sounds != json.end() && sounds->is_object()) {
        Take(*sounds, "IsOverrideClickSoundId", settings.SoundsSettings.IsOverrideClickSoundId);
        Take(*sounds, "OverrideClickSoundId", settings.SoundsSettings.OverrideClickSoundId);
    }
    return settings;
}

EventsBookStorySettings EventsBookStorySettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        return {};
    }
    // With exceptions off, broken JSON parses to a discarded value; that is not an object, so
    // FromJson returns the defaults.
    return FromJson(nlohmann::json::parse(in, nullptr, false));
}

} // namespace Corvane::Tallyrun::Events::BookStory
