/*
 * Reads the module's settings from JSON and checks them. Load opens and parses the file, then
 * FromJson copies the members it can use over the defaults. Neither calls IsValid, so a caller can
 * receive settings that it rejects: "{}" loads, but leaves ClickSoundId empty.
 */
#include "events/postcard/module/PostcardSettingsScriptable.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Postcard {

std::optional<std::string> PostcardSettingsScriptable::IsValid() const {
    std::string error;
    if (ClickSoundId.empty()) {
        error += "ClickSoundId didn't setted up, ";
    }
    if (PostcardWinDelay < 0.0F) {
        error += "PostcardWinDelay less than 0, ";
    }
    if (error.empty()) {
        return std::nullopt;
    }
    // Every message ends in ", ", so a non-empty text has two characters to drop. An empty sound
    // id alone gives "ClickSoundId didn't setted up".
    error.resize(error.size() - 2);
    return error;
}

PostcardSettingsScriptable PostcardSettingsScriptable::FromJson(const nlohmann::json& json) {
    PostcardSettingsScriptable settings;
    if (!json.is_object()) {
        return settings;
    }
    if (const auto found = json.find("ClickSoundId"); found != json.end() && found->is_string()) {
        settings.ClickSoundId = found->get<std::string>();
    }
    if (const auto found = json.find("UseOpenFade"); found != json.end() && found->is_boolean()) {
        settings.UseOpenFade = found->get<bool>();
    }
    // A delay too long for a float would read as endless: it keeps the default.
    if (const auto found = json.find("PostcardWinDelay");
        found != json.end() && found->is_number() &&
        std::abs(found->get<double>()) <= std::numeric_limits<float>::max()) {
        // A value such as 1e39 is above the float maximum of about 3.4e38 and never gets here. A
        // negative one does, and IsValid reports it.
        settings.PostcardWinDelay = found->get<float>();
    }
    return settings;
}

std::optional<PostcardSettingsScriptable>
PostcardSettingsScriptable::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends as none below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    return FromJson(json);
}

} // namespace Corvane::Tallyrun::Events::Postcard
