#pragma once

#include <memory>

#include "avatars/api/IAvatarsController.h"
#include "events/framework/settings/EventCoreSettingsAvatarsScriptable.h"

namespace Corvane::Tallyrun::Events::Core {

// The framework's door to special avatars as event prizes.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerAvatars {
public:
    void Initialize(Avatars::IAvatarsController* avatarsController, std::shared_ptr<const Settings::EventCoreSettingsAvatarsScriptable> settings) {
        _avatarsController = avatarsController;
        _settings = std::move(settings);
    }

    Avatars::IAvatarsController* AvatarsController() const { return _avatarsController; }
    const std::shared_ptr<const Settings::EventCoreSettingsAvatarsScriptable>& ModuleSettings() const { return _settings; }

private:
    Avatars::IAvatarsController* _avatarsController = nullptr;
    std::shared_ptr<const Settings::EventCoreSettingsAvatarsScriptable> _settings;
};

} // namespace Corvane::Tallyrun::Events::Core
