#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {

// The module's settings asset (assets/settings/EventsBookStorySettings.json).
struct EventsBookStorySettings {
    struct Sounds {
        bool IsOverrideClickSoundId = false;
        std::string OverrideClickSoundId;
    };
    std::int32_t AdditionalValueForPopupsSortingIndex = 1;
    bool IsPageFlipBySwipeEnabled = true;
    Sounds SoundsSettings;
    bool AdditionalAnalyticsForAnyLevelsMode = false;

    // Members missing or of the wrong type keep their defaults.
    static EventsBookStorySettings FromJson(const nlohmann::json& json);
    // The defaults when the file is missing or is not JSON.
    static EventsBookStorySettings Load(const std::filesystem::path& file);
};

} // namespace Corvane::Tallyrun::Events::BookStory
