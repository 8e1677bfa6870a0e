#pragma once

#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {

// The game's avatar pictures and prizes, as the module's leaderboards and
// prize popups use them. Optional: without one avatars are off. The
// template of a row's avatar view comes with the screens.
class IPlayerAvatarController {
public:
    virtual ~IPlayerAvatarController() = default;

    // Avatars show only when both are true.
    virtual bool AreAvatarsEnabled() const = 0;
    virtual bool AreSpecialAvatarsEnabled() const = 0;
    // The picture of a row without one; may be null.
    virtual Corvane::Avatars::AvatarSpritePtr DefaultAvatarSprite() const = 0;
    // A prize's picture; id 0 answers (false, null) at once. The callback
    // may come later, on the main thread.
    virtual void LoadAvatar(std::uint32_t avatarId,
                            Corvane::Avatars::AvatarsSpriteRequestCallback callback) = 0;
    // A leaderboard row's picture: the player's own row shows the player's
    // current avatar whatever non-zero id it carries; id 0 shows none.
    virtual void LoadAvatar(const std::string& userName, bool isPlayer, std::uint32_t avatarId,
                            Corvane::Avatars::AvatarsSpriteRequestCallback callback) = 0;
    virtual std::int32_t GetUserStage(const std::string& userName, bool isPlayer) const = 0;
    virtual void ReleaseAvatar(const Corvane::Avatars::AvatarSpritePtr& sprite) = 0;
    virtual void CacheAvatars(const std::vector<std::uint32_t>& avatarIds) = 0;
    // Grants a won avatar; the module's source is "Tournaments".
    virtual void ClaimAvatar(std::uint32_t avatarId, const std::string& source) = 0;
    // Makes a won avatar the player's current one.
    virtual void SetAvatar(std::uint32_t avatarId) = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
