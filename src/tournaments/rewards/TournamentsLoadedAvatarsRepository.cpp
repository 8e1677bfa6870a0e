/*
 * Tracks the holders of loaded avatar sprites and gives a sprite back to the game's controller
 * when its last holder is removed. _avatarIdAndSprite finds a sprite by avatar id,
 * _callerAndSprite notes the sprite a caller took last, and _spriteAndCallers holds the callers of
 * each sprite. A change to how callers are added or removed has to keep the three in step.
 */
#include "tournaments/rewards/TournamentsLoadedAvatarsRepository.h"

#include "tournaments/core/IPlayerAvatarController.h"

namespace Corvane::Tallyrun::Tournaments {

Corvane::Avatars::AvatarSpritePtr
TournamentsLoadedAvatarsRepository::TryGetLoadedAvatar(std::uint32_t avatarId, Caller caller) {
    if (avatarId == 0 || !caller) {
        return nullptr;
    }
    const auto found = _avatarIdAndSprite.find(avatarId);
    if (found == _avatarIdAndSprite.end()) {
        return nullptr;
    }
    // A copy, since RemoveOldCaller below can erase map entries.
    const Corvane::Avatars::AvatarSpritePtr sprite = found->second;
    if (const auto last = _callerAndSprite.find(caller);
        last != _callerAndSprite.end() && last->second != sprite) {
        RemoveOldCaller(caller, last->second);
    }
    // Looked up after that removal, which may have erased entries of this map. Asking again for
    // the same picture adds no second registration.
    const auto users = _spriteAndCallers.find(sprite);
    if (users == _spriteAndCallers.end() || !users->second.contains(caller)) {
        AddLoadedAvatar(avatarId, caller, sprite);
    }
    return sprite;
}

void TournamentsLoadedAvatarsRepository::AddLoadedAvatar(std::uint32_t avatarId, Caller caller,
                                                         const Corvane::Avatars::AvatarSpritePtr& sprite) {
    if (avatarId == 0 || !caller || !sprite) {
        return;
    }
    _avatarIdAndSprite[avatarId] = sprite;
    _callerAndSprite[caller] = sprite;
    _spriteAndCallers[sprite].insert(caller);
}

void TournamentsLoadedAvatarsRepository::AddPlayerAvatar(Caller caller,
                                                         const Corvane::Avatars::AvatarSpritePtr& sprite) {
    if (!caller || !sprite) {
        return;
    }
    // A caller that held another picture gives it up first, which releases that picture if nobody
    // else holds it.
    if (const auto last = _callerAndSprite.find(caller);
        last != _callerAndSprite.end() && last->second != sprite) {
        RemoveOldCaller(caller, last->second);
    }
    _callerAndSprite[caller] = sprite;
    _spriteAndCallers[sprite].insert(caller);
}

void TournamentsLoadedAvatarsRepository::RemoveLoadedAvatar(std::uint32_t avatarId, Caller caller,
                                                            const Corvane::Avatars::AvatarSpritePtr& passed) {
    // A copy: the caller may pass the entry of `_callerAndSprite` this erases.
    const Corvane::Avatars::AvatarSpritePtr sprite = passed;
    if (!caller || !sprite) {
        return;
    }
    const auto users = _spriteAndCallers.find(sprite);
    // A caller not registered for this sprite is ignored, so giving a picture back twice does not
    // release it twice.
    if (users == _spriteAndCallers.end() || !users->second.contains(caller)) {
        return;
    }
    users->second.erase(caller);
    _callerAndSprite.erase(caller);
    // With two rows on avatar 7, the first removal just takes out its row; the second empties the
    // set and releases the sprite.
    if (users->second.empty()) {
        _spriteAndCallers.erase(users);
        // The id may be 0 or may map to another sprite by now; an entry for another sprite is left
        // alone.
        if (const auto found = _avatarIdAndSprite.find(avatarId);
            found != _avatarIdAndSprite.end() && found->second == sprite) {
            _avatarIdAndSprite.erase(found);
        }
        _avatars->ReleaseAvatar(sprite);
    }
}

void TournamentsLoadedAvatarsRepository::RemoveOldCaller(Caller caller,
                                                         const Corvane::Avatars::AvatarSpritePtr& oldSprite) {
    // Stays 0 for a picture added by AddPlayerAvatar, which makes no id entry. RemoveLoadedAvatar
    // then has no id entry to erase but still removes the caller.
    std::uint32_t id = 0;
    for (const auto& [avatarId, sprite] : _avatarIdAndSprite) {
        if (sprite == oldSprite) {
            id = avatarId;
            break;
        }
    }
    RemoveLoadedAvatar(id, caller, oldSprite);
}

void TournamentsLoadedAvatarsRepository::UnloadAll() {
    // A set, since a sprite can sit in both maps and must be released once.
    std::set<Corvane::Avatars::AvatarSpritePtr> loaded;
    for (const auto& [sprite, users] : _spriteAndCallers) {
        loaded.insert(sprite);
    }
    for (const auto& [id, sprite] : _avatarIdAndSprite) {
        loaded.insert(sprite);
    }
    // Cleared before the releases, so the maps do not name a sprite already given back. A view
    // unloading later finds no entry.
    _callerAndSprite.clear();
    _spriteAndCallers.clear();
    _avatarIdAndSprite.clear();
    for (const auto& sprite : loaded) {
        _avatars->ReleaseAvatar(sprite);
    }
}

} // namespace Corvane::Tallyrun::Tournaments
