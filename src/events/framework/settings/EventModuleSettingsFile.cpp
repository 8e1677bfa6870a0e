/*
 * Lays an event module's JSON settings over the struct's defaults one key at a time, so a value of
 * the wrong kind costs only its own key.
 */
#include "events/framework/settings/EventModuleSettingsFile.h"

#include "core/log/Logging.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Core {

EventModuleSettingsFile ReadEventModuleSettingsFile(const std::filesystem::path& path) {
    EventModuleSettingsFile settings;
    std::ifstream file(path);
    if (!file) {
        return settings;
    }
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, which is no object, so the one test below catches both broken JSON and a top-level
    // array.
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object()) {
        Log::Write(Log::LogType::Warning,
                   "events: \"" + path.string() + "\" does not read; its defaults hold");
        return settings;
    }
    if (const auto sound = json.find("ClickSoundId"); sound != json.end() && sound->is_string()) {
        settings.ClickSoundId = sound->get<std::string>();
    }
    if (const auto fade = json.find("UseOpenFade"); fade != json.end() && fade->is_boolean()) {
        settings.UseOpenFade = fade->get<bool>();
    }
    if (const auto icon = json.find("AppIconForPopups"); icon != json.end() && icon->is_string()) {
        settings.AppIconForPopups = icon->get<std::string>();
    }
    return settings;
}

} // namespace Corvane::Tallyrun::Events::Core
