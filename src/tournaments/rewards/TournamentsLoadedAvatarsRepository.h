#pragma once

#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <map>
#include <set>

namespace Corvane::Tallyrun::Tournaments {

class IPlayerAvatarController;
class ITournamentsAvatarSubscriber;

// Which view shows which avatar picture, so that a picture used by many rows
// is loaded once and given back once, when its last user lets it go.
// Callers are only compared, never called.
class TournamentsLoadedAvatarsRepository {
public:
    using Caller = const ITournamentsAvatarSubscriber*;

    // `avatars` gives the pictures back; it outlives this.
    explicit TournamentsLoadedAvatarsRepository(IPlayerAvatarController& avatars) : _avatars(&avatars) {}

    // The picture of the id, registering the caller as one of its users
    // (after giving up the picture it was shown before); null for id 0, an
    // unknown id or no caller.
    Corvane::Avatars::AvatarSpritePtr TryGetLoadedAvatar(std::uint32_t avatarId, Caller caller);
    void AddLoadedAvatar(std::uint32_t avatarId, Caller caller,
                         const Corvane::Avatars::AvatarSpritePtr& sprite);
    // The player's own picture: under its caller only, never found by id.
    void AddPlayerAvatar(Caller caller, const Corvane::Avatars::AvatarSpritePtr& sprite);
    // The caller no longer shows the picture; its last user gives it back.
    void RemoveLoadedAvatar(std::uint32_t avatarId, Caller caller,
                            const Corvane::Avatars::AvatarSpritePtr& sprite);
    void RemoveOldCaller(Caller caller, const Corvane::Avatars::AvatarSpritePtr& oldSprite);
    // Every picture back once.
    void UnloadAll();

private:
    IPlayerAvatarController* _avatars;
    std::map<std::uint32_t, Corvane::Avatars::AvatarSpritePtr> _avatarIdAndSprite;
    std::map<Caller, Corvane::Avatars::AvatarSpritePtr> _callerAndSprite;
    std::map<Corvane::Avatars::AvatarSpritePtr, std::set<Caller>> _spriteAndCallers;
};

} // namespace Corvane::Tallyrun::Tournaments
