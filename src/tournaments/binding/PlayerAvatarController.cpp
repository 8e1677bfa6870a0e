/*
 * Forwards avatar requests to the game's avatars module, choosing the avatar type for each call.
 * The player's own picture takes another path, through the function given at construction, and an
 * id of 0 is answered here without asking either.
 */
#include "tournaments/binding/PlayerAvatarController.h"

#include "base/Exceptions.h"
#include "session/api/avatars/IAvatarsController.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments {

using Corvane::Avatars::AvatarType;

PlayerAvatarController::PlayerAvatarController(std::shared_ptr<Tallyrun::Avatars::IAvatarsController> avatars,
                                               UserAvatarSource userAvatar,
                                               Corvane::Avatars::AvatarSpritePtr defaultAvatarSprite)
    : _avatarsController(std::move(avatars)), _userAvatar(std::move(userAvatar)),
      _defaultAvatarSprite(std::move(defaultAvatarSprite)) {
    // An empty userAvatar function is refused too, under the same name, because LoadAvatar calls
    // it unchecked. The default sprite may be null.
    if (!_avatarsController || !_userAvatar) {
        throw Base::ArgumentNullException("AvatarsController");
    }
}

bool PlayerAvatarController::AreAvatarsEnabled() const {
    return _avatarsController->IsEnabled();
}

void PlayerAvatarController::LoadAvatar(std::uint32_t avatarId,
                                        Corvane::Avatars::AvatarsSpriteRequestCallback callback) {
    // Id 0 means no avatar. The callback runs before this method returns, so the caller must be
    // ready for it by then.
    if (avatarId == 0) {
        callback(false, nullptr);
        return;
    }
    _avatarsController->GetAvatar(avatarId, AvatarType::General, std::move(callback));
}

void PlayerAvatarController::LoadAvatar(const std::string&, bool isPlayer, std::uint32_t avatarId,
                                        Corvane::Avatars::AvatarsSpriteRequestCallback callback) {
    if (avatarId == 0) {
        callback(false, nullptr);
        return;
    }
    if (!isPlayer) {
        _avatarsController->GetAvatar(avatarId, AvatarType::General, std::move(callback));
        return;
    }
    // For the player the id only tells that there is an avatar: with id 7, avatar 7 is not looked
    // up, and the current picture comes from the source instead.
    _userAvatar(std::move(callback));
}

void PlayerAvatarController::ReleaseAvatar(const Corvane::Avatars::AvatarSpritePtr& sprite) {
    _avatarsController->ReleaseAvatar(sprite);
}

void PlayerAvatarController::CacheAvatars(const std::vector<std::uint32_t>& avatarIds) {
    _avatarsController->CacheAvatars(avatarIds, AvatarType::General);
}

void PlayerAvatarController::ClaimAvatar(std::uint32_t avatarId, const std::string& source) {
    _avatarsController->ClaimSpecialAvatar(avatarId, source);
}

// Uses the special type, unlike loading and caching, which ask for general avatars.
void PlayerAvatarController::SetAvatar(std::uint32_t avatarId) {
    (void)_avatarsController->SetUserAvatar(avatarId, AvatarType::Special);
}

} // namespace Corvane::Tallyrun::Tournaments
