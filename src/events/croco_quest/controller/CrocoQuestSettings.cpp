/*
 * Reads the module's settings from a JSON file, where a missing or unusable part leaves the
 * default in place.
 */
#include "events/croco_quest/controller/CrocoQuestControllerInitializationData.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::CrocoQuest {

CrocoQuestSettings CrocoQuestSettings::Load(const std::filesystem::path& path) {
    CrocoQuestSettings settings;
    std::ifstream file(path);
    // Exceptions are switched off, so malformed text gives a discarded value and a missing file a
    // null one; neither is an object, and both end in the defaults.
    const auto json = file ? nlohmann::json::parse(file, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        return settings;
    }
    if (const auto sound = json.find("ClickSoundId"); sound != json.end() && sound->is_string()) {
        settings.ClickSoundId = sound->get<std::string>();
    }
    if (const auto fade = json.find("UseOpenFade"); fade != json.end() && fade->is_boolean()) {
        settings.UseOpenFade = fade->get<bool>();
    }
    return settings;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
