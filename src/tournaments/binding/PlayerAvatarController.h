#pragma once

#include "tournaments/core/IPlayerAvatarController.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Avatars {
class IAvatarsController;
}

namespace Corvane::Tallyrun::Tournaments {

// The module's avatars through the game's avatars module: rows and prizes
// are general avatars, won ones special.
class PlayerAvatarController final : public IPlayerAvatarController {
public:
    // The picture of the player's current avatar, (false, null) for none.
    using UserAvatarSource = std::function<void(Corvane::Avatars::AvatarsSpriteRequestCallback)>;

    // Throws ArgumentNullException "AvatarsController" without the module.
    PlayerAvatarController(std::shared_ptr<Tallyrun::Avatars::IAvatarsController> avatars,
                           UserAvatarSource userAvatar,
                           Corvane::Avatars::AvatarSpritePtr defaultAvatarSprite = nullptr);

    bool AreAvatarsEnabled() const override;
    bool AreSpecialAvatarsEnabled() const override { return true; }
    Corvane::Avatars::AvatarSpritePtr DefaultAvatarSprite() const override { return _defaultAvatarSprite; }
    void LoadAvatar(std::uint32_t avatarId, Corvane::Avatars::AvatarsSpriteRequestCallback callback) override;
    void LoadAvatar(const std::string& userName, bool isPlayer, std::uint32_t avatarId,
                    Corvane::Avatars::AvatarsSpriteRequestCallback callback) override;
    std::int32_t GetUserStage(const std::string&, bool) const override { return 0; }
    void ReleaseAvatar(const Corvane::Avatars::AvatarSpritePtr& sprite) override;
    void CacheAvatars(const std::vector<std::uint32_t>& avatarIds) override;
    void ClaimAvatar(std::uint32_t avatarId, const std::string& source) override;
    void SetAvatar(std::uint32_t avatarId) override;

private:
    std::shared_ptr<Tallyrun::Avatars::IAvatarsController> _avatarsController;
    UserAvatarSource _userAvatar;
    Corvane::Avatars::AvatarSpritePtr _defaultAvatarSprite;
};

} // namespace Corvane::Tallyrun::Tournaments
