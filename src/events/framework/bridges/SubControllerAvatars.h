#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/framework/settings/EventCoreSettingsAvatarsScriptable.h"
#include "session/api/avatars/IAvatarsController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The framework's door to special avatars as event prizes. Supported only
// when Initialize got a controller whose special avatars are on; otherwise
// every call does nothing and TryGetSpecialAvatar never calls back (the
// game builds the framework without one). Main thread; the controller
// outlives the framework.
class SubControllerAvatars {
public:
    void Initialize(Avatars::IAvatarsController* avatarsController,
                    std::shared_ptr<const Settings::EventCoreSettingsAvatarsScriptable> settings);

    bool IsSupportAvatars() const { return _isSupportAvatars; }
    Avatars::IAvatarsController* AvatarsController() const { return _avatarsController; }
    const std::shared_ptr<const Settings::EventCoreSettingsAvatarsScriptable>& ModuleSettings() const {
        return _settings;
    }
    // The badge's template; none without settings.
    std::shared_ptr<const Engine::ViewTemplate> BadgeTemplate() const;

    void CacheAvatar(std::uint32_t avatar) const;
    void CacheAvatars(const std::vector<std::uint32_t>* avatars) const;
    void CacheAvatars(const std::vector<std::uint32_t>& avatars) const { CacheAvatars(&avatars); }
    void CacheAvatars(const Serialization::Array<Records::MasterConfigEventAvatar>* avatars) const;
    void ClaimAvatar(std::uint32_t avatar, const std::string& source) const;
    void TryGetSpecialAvatar(std::uint32_t avatar, Avatars::AvatarsSpriteRequestCallback callback) const;
    void ReleaseAvatar(const Avatars::AvatarSpritePtr& image) const;
    void SetSpecialUserAvatar(std::uint32_t id) const;

private:
    Avatars::IAvatarsController* _avatarsController = nullptr;
    std::shared_ptr<const Settings::EventCoreSettingsAvatarsScriptable> _settings;
    bool _isSupportAvatars = false;
};

} // namespace Corvane::Tallyrun::Events::Core
