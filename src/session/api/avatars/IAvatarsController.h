#pragma once

#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Avatars {

using Corvane::Avatars::AvatarSpritePtr;
using Corvane::Avatars::AvatarsSpriteRequestCallback;
using Corvane::Avatars::AvatarType;

// What the game session, the events' bridge and the shell call of the
// avatars module. While the module is off every call is a no-op, answers
// false, or calls back (false, null) at once.
class IAvatarsController {
public:
    virtual ~IAvatarsController() = default;

    virtual bool IsEnabled() const = 0;
    // Progress of the basic avatar by kind; the game gives kind 0 its score.
    virtual void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>& progress) = 0;

    virtual bool IsSpecialEnabled() const = 0;
    // Warms the pictures of `ids`, asking for the metadata it lacks.
    virtual void CacheAvatars(const std::vector<std::uint32_t>& ids, AvatarType type) = 0;
    // `source` names the granting feature ("book", "holiday").
    virtual void ClaimSpecialAvatar(std::uint32_t id, const std::string& source) = 0;
    // Calls back on the main thread, possibly before returning.
    virtual void GetAvatar(std::uint32_t id, AvatarType type, AvatarsSpriteRequestCallback callback) = 0;
    virtual void ReleaseAvatar(const AvatarSpritePtr& sprite) = 0;
    // False when the avatar cannot be selected.
    virtual bool SetUserAvatar(std::uint32_t id, AvatarType type) = 0;
    // Opens the new-avatar reward screen, in the default gradient, for a
    // basic avatar waiting for it (from the main screen also one the widget
    // has not shown complete); false when nothing opened.
    virtual bool TryOpenRewardScreen(const std::string& placement, bool fromMainScreen) = 0;
};

} // namespace Corvane::Tallyrun::Avatars
