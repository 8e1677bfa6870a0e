#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard {

// The module's settings asset (assets/settings/PostcardSettings.json).
struct PostcardSettingsScriptable {
    std::string ClickSoundId;      // the sound of the module's buttons
    bool UseOpenFade = true;       // the event screen opens with a fade
    float PostcardWinDelay = 0.0F; // seconds before a finished postcard's win animation

    // The problems, joined by ", " in a fixed order; none when valid.
    std::optional<std::string> IsValid() const;

    // Members missing or of the wrong type keep their defaults.
    static PostcardSettingsScriptable FromJson(const nlohmann::json& json);
    // None when the file is missing or is not a JSON object.
    static std::optional<PostcardSettingsScriptable> Load(const std::filesystem::path& file);
};

} // namespace Corvane::Tallyrun::Events::Postcard
