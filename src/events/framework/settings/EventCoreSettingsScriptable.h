#pragma once

#include "events/framework/settings/EventCoreSettingsAvatarsScriptable.h"
#include "events/framework/settings/EventCoreSettingsNetworkScriptable.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Settings {

// Made by the events UI (a window-template registry, on the presentation
// floor): the framework only hands it on.
class EventCoreSettingsSceneScriptable;

// The window templates the events' scene settings list, by name.
struct SceneTemplateNames {
    std::vector<std::string> VcsPhone;
    std::vector<std::string> VcsTablet;
};

// The events framework's settings, read from
// assets/settings/EventCoreSettings.json at start-up.
class EventCoreSettingsScriptable {
public:
    static constexpr const char* AssetName = "EventCoreSettings.json";

    // The shipped settings under `assetsFolder`. A missing or malformed
    // file gives the defaults and one "game_handled_exception" report.
    static std::shared_ptr<EventCoreSettingsScriptable> Load(const std::filesystem::path& assetsFolder);
    static std::shared_ptr<EventCoreSettingsScriptable> FromJson(const std::string& text,
                                                                 const std::string& source);

    const std::shared_ptr<EventCoreSettingsNetworkScriptable>& Network() const { return _network; }
    const std::shared_ptr<EventCoreSettingsSceneScriptable>& Scene() const { return _scene; }
    const std::shared_ptr<EventCoreSettingsUiScriptable>& Ui() const { return _ui; }
    const std::shared_ptr<EventCoreSettingsAvatarsScriptable>& Avatars() const { return _avatars; }
    const SceneTemplateNames& SceneNames() const { return _sceneNames; }
    void SetScene(std::shared_ptr<EventCoreSettingsSceneScriptable> scene) { _scene = std::move(scene); }
    void SetAvatars(std::shared_ptr<EventCoreSettingsAvatarsScriptable> avatars) {
        _avatars = std::move(avatars);
    }

private:
    std::shared_ptr<EventCoreSettingsNetworkScriptable> _network =
        std::make_shared<EventCoreSettingsNetworkScriptable>();
    std::shared_ptr<EventCoreSettingsSceneScriptable> _scene;
    std::shared_ptr<EventCoreSettingsUiScriptable> _ui = std::make_shared<EventCoreSettingsUiScriptable>();
    std::shared_ptr<EventCoreSettingsAvatarsScriptable> _avatars =
        std::make_shared<EventCoreSettingsAvatarsScriptable>();
    SceneTemplateNames _sceneNames;
};

} // namespace Corvane::Tallyrun::Events::Core::Settings
