/*
 * Turns the asset's JSON list into window settings, keeping only names the template registry
 * knows, so templates must be registered before Build runs. Phones and tablets get the same
 * windows in the same order, and a repeated name is added each time.
 */
#include "events/croco_quest/ui/CrocoQuestSceneSettings.h"

#include "core/log/Logging.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "ui/windows/UiSceneSettings.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestSceneSettings {

std::shared_ptr<VaneUI::UiSceneSettingsBase> Build(std::uint32_t eventId,
                                                   std::span<const std::uint8_t> asset) {
    // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
    // ends in the null below.
    const auto json = nlohmann::json::parse(asset.begin(), asset.end(), nullptr, false);
    const auto windows = json.is_object() ? json.find("Windows") : json.end();
    if (!json.is_object() || windows == json.end() || !windows->is_array()) {
        return nullptr;
    }
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    bool any = false;
    for (const auto& window : *windows) {
        // An entry that is not a string becomes an empty name, and is logged and skipped like an
        // unknown one.
        const std::string name = window.is_string() ? window.get<std::string>() : std::string();
        if (name.empty() || !Engine::TemplateRegistry::Find(name)) {
            Log::Write(Log::LogType::Warning, "croco quest: event " + std::to_string(eventId) +
                                                  " names a window with no template: \"" + name + "\"");
            continue;
        }
        settings->Phone().AddViewController(Engine::TemplateReference::ByName(name));
        settings->Tablet().AddViewController(Engine::TemplateReference::ByName(name));
        any = true;
    }
    return any ? settings : nullptr;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestSceneSettings
