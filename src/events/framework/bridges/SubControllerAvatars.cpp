/*
 * Guards the avatars controller behind one flag worked out in Initialize. The forwarding methods
 * test only that flag, and the caching overloads all funnel into the one that takes a pointer to a
 * vector of ids.
 */
#include "events/framework/bridges/SubControllerAvatars.h"

namespace Corvane::Tallyrun::Events::Core {

using Avatars::AvatarType;

void SubControllerAvatars::Initialize(
    Avatars::IAvatarsController* avatarsController,
    std::shared_ptr<const Settings::EventCoreSettingsAvatarsScriptable> settings) {
    _avatarsController = avatarsController;
    _settings = std::move(settings);
    // The flag is true only with a non-null controller, which is why the methods below use the
    // pointer without checking it. It is read once, so a later change in the controller shows only
    // after another Initialize.
    _isSupportAvatars = _avatarsController && _avatarsController->IsSpecialEnabled();
}

std::shared_ptr<const Engine::ViewTemplate> SubControllerAvatars::BadgeTemplate() const {
    // Depends on the settings alone, so a template can be returned even while avatars are
    // unsupported.
    return _settings ? _settings->BadgeTemplate() : nullptr;
}

void SubControllerAvatars::CacheAvatar(std::uint32_t avatar) const {
    const std::vector<std::uint32_t> one{avatar};
    CacheAvatars(&one);
}

void SubControllerAvatars::CacheAvatars(const std::vector<std::uint32_t>* avatars) const {
    // A null or empty list never reaches the controller.
    if (_isSupportAvatars && avatars && !avatars->empty()) {
        _avatarsController->CacheAvatars(*avatars, AvatarType::Special);
    }
}

void SubControllerAvatars::CacheAvatars(
    const Serialization::Array<Records::MasterConfigEventAvatar>* avatars) const {
    // Checked before the copy so that no id list is built for nothing.
    if (!_isSupportAvatars || !avatars || avatars->empty()) {
        return;
    }
    std::vector<std::uint32_t> ids;
    ids.reserve(avatars->size());
    for (const auto& avatar : *avatars) {
        ids.push_back(avatar.AvatarId);
    }
    // The argument is a pointer to a plain id vector, so this picks the overload above and does
    // not recurse.
    CacheAvatars(&ids);
}

void SubControllerAvatars::ClaimAvatar(std::uint32_t avatar, const std::string& source) const {
    if (_isSupportAvatars) {
        _avatarsController->ClaimSpecialAvatar(avatar, source);
    }
}

void SubControllerAvatars::TryGetSpecialAvatar(std::uint32_t avatar,
                                               Avatars::AvatarsSpriteRequestCallback callback) const {
    if (_isSupportAvatars) {
        _avatarsController->GetAvatar(avatar, AvatarType::Special, std::move(callback));
    }
}

void SubControllerAvatars::ReleaseAvatar(const Avatars::AvatarSpritePtr& image) const {
    if (_isSupportAvatars) {
        _avatarsController->ReleaseAvatar(image);
    }
}

void SubControllerAvatars::SetSpecialUserAvatar(std::uint32_t id) const {
    // The controller's result is dropped, so callers do not learn whether the avatar was set.
    if (_isSupportAvatars) {
        (void)_avatarsController->SetUserAvatar(id, AvatarType::Special);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
