/*
 * Passes avatar requests on to the game's avatar controller and tracks, in
 * _loadedAvatarsRepository, which view holds which picture. A load by id first asks the
 * repository, where a hit also registers the view; otherwise the game's controller is asked, and
 * its answer is registered before the view gets it. Unloading goes through the repository as well,
 * so a picture shared by several views is released with the last of them. Prize questions are
 * answered from whatever tournament _current returns at the time of the call.
 */
#include "tournaments/rewards/TournamentsAvatarController.h"

#include "tournaments/core/IPlayerAvatarController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/ITournamentsAvatarSubscriber.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments {

TournamentsAvatarController::TournamentsAvatarController(IPlayerAvatarController* avatars,
                                                         CurrentTournament current)
    : _playerAvatarController(avatars), _current(std::move(current)) {
    // The repository exists exactly when avatars is not null. HasAvatars is false for a null
    // controller, so a method that has passed it may use _loadedAvatarsRepository without a check.
    if (avatars) {
        _loadedAvatarsRepository.emplace(*avatars);
    }
}

bool TournamentsAvatarController::HasAvatars() const {
    return _playerAvatarController && _playerAvatarController->AreAvatarsEnabled() &&
           _playerAvatarController->AreSpecialAvatarsEnabled();
}

void TournamentsAvatarController::CacheSpecialAvatars() {
    const Events::TournamentEvent* current = _current ? _current() : nullptr;
    if (!HasAvatars() || !current || current->AvailableAvatars.empty()) {
        return;
    }
    bool grew = false;
    for (const auto& [type, avatars] : current->AvailableAvatars) {
        for (const auto& avatar : avatars) {
            // Each id is looked up in the growing list, so an avatar offered on two boards is
            // added once.
            if (std::find(_cachedSpecialAvatars.begin(), _cachedSpecialAvatars.end(), avatar.Id) ==
                _cachedSpecialAvatars.end()) {
                _cachedSpecialAvatars.push_back(avatar.Id);
                grew = true;
            }
        }
    }
    if (grew) {
        // The whole list goes out whenever it grows: with 7 cached and 7 and 9 offered, 7 and 9
        // are sent, and the same offer next time sends nothing.
        _playerAvatarController->CacheAvatars(_cachedSpecialAvatars);
    }
}

std::optional<Events::TournamentsAvatarInfo>
TournamentsAvatarController::GetAvatarInfoForLeaderboard(LeaderboardType type) const {
    const Events::TournamentEvent* current = _current ? _current() : nullptr;
    if (!current) {
        return std::nullopt;
    }
    const auto found = current->AvailableAvatars.find(type);
    if (found == current->AvailableAvatars.end() || found->second.empty()) {
        return std::nullopt;
    }
    // Of several avatars on a board, the first is the one reported.
    return found->second.front();
}

std::optional<Events::TournamentsAvatarInfo>
TournamentsAvatarController::TryGetAvatarToReceiveForUser(LeaderboardType type, std::int32_t rank) const {
    // The switches are tested here, as GetAvatarInfoForLeaderboard looks at the tournament alone.
    auto info = HasAvatars() ? GetAvatarInfoForLeaderboard(type) : std::nullopt;
    if (info && info->IsAvailableFor(rank)) {
        return info;
    }
    return std::nullopt;
}

void TournamentsAvatarController::LoadAvatar(std::uint32_t avatarId, OnSprite onSuccess,
                                             const ITournamentsAvatarSubscriber* subscriber,
                                             std::function<void()> onFailure) {
    if (!HasAvatars()) {
        if (onFailure) {
            onFailure();
        }
        return;
    }
    // A hit also makes the view a holder of the picture, so it owes an unload just as after a
    // fresh load. onSuccess then runs before LoadAvatar returns.
    if (auto sprite = _loadedAvatarsRepository->TryGetLoadedAvatar(avatarId, subscriber)) {
        onSuccess(sprite);
        return;
    }
    // The callback keeps raw this and subscriber pointers, so both must still exist when the
    // answer comes. A view that may go first needs a subscriber that outlives it, such as a ticket
    // its own callbacks hold.
    _playerAvatarController->LoadAvatar(
        avatarId, [this, avatarId, subscriber, onSuccess,
                   onFailure](bool success, Corvane::Avatars::AvatarSpritePtr sprite) {
            if (subscriber && subscriber->WasDestroyed()) {
                // Nobody will show it, so nobody would give it back.
                if (sprite) {
                    _playerAvatarController->ReleaseAvatar(sprite);
                }
                return;
            }
            // Success without a sprite is treated as a failure.
            if (success && sprite) {
                // Registered first, so that a view unloading the picture from within onSuccess is
                // already known as its holder.
                _loadedAvatarsRepository->AddLoadedAvatar(avatarId, subscriber, sprite);
                onSuccess(sprite);
            } else if (onFailure) {
                onFailure();
            }
        });
}

void TournamentsAvatarController::LoadAvatar(const std::string& userName, bool isPlayer,
                                             std::uint32_t avatarId,
                                             const ITournamentsAvatarSubscriber* subscriber,
                                             OnSprite onSuccess) {
    if (!HasAvatars()) {
        return;
    }
    // The player's picture is registered without an id, so a lookup by id could not find it and
    // might return another row's picture instead.
    if (!isPlayer) {
        if (auto sprite = _loadedAvatarsRepository->TryGetLoadedAvatar(avatarId, subscriber)) {
            onSuccess(sprite);
            return;
        }
    }
    _playerAvatarController->LoadAvatar(userName, isPlayer, avatarId,
                                        [this, isPlayer, avatarId, subscriber,
                                         onSuccess](bool success, Corvane::Avatars::AvatarSpritePtr sprite) {
                                            // This overload has no failure callback; the view is
                                            // simply not called.
                                            if (!success || !sprite) {
                                                return;
                                            }
                                            if (subscriber && subscriber->WasDestroyed()) {
                                                _playerAvatarController->ReleaseAvatar(sprite);
                                                return;
                                            }
                                            // The player's own picture too, under its view only: the view
                                            // gives it back like any row's.
                                            if (isPlayer) {
                                                // No id entry is made, so another row with the same
                                                // avatarId is not handed the player's picture.
                                                _loadedAvatarsRepository->AddPlayerAvatar(subscriber, sprite);
                                            } else {
                                                _loadedAvatarsRepository->AddLoadedAvatar(avatarId,
                                                                                          subscriber, sprite);
                                            }
                                            onSuccess(sprite);
                                        });
}

void TournamentsAvatarController::UnloadAvatarSprite(std::uint32_t avatarId,
                                                     const ITournamentsAvatarSubscriber* subscriber,
                                                     const Corvane::Avatars::AvatarSpritePtr& sprite) {
    if (HasAvatars()) {
        // A view that does not hold this sprite is ignored, and the game's controller gets the
        // sprite back only when no view is left on it.
        _loadedAvatarsRepository->RemoveLoadedAvatar(avatarId, subscriber, sprite);
    }
}

void TournamentsAvatarController::UnloadAllAvatars() {
    if (HasAvatars()) {
        // Views may still unload their pictures afterwards; the repository finds nothing to remove
        // and releases nothing twice.
        _loadedAvatarsRepository->UnloadAll();
    }
}

Corvane::Avatars::AvatarSpritePtr TournamentsAvatarController::GetDefaultAvatarSprite() const {
    return HasAvatars() ? _playerAvatarController->DefaultAvatarSprite() : nullptr;
}

std::int32_t TournamentsAvatarController::GetUserStage(const std::string& userName, bool isPlayer) const {
    return HasAvatars() ? _playerAvatarController->GetUserStage(userName, isPlayer) : 0;
}

void TournamentsAvatarController::ClaimAvatar(std::uint32_t avatarId) {
    if (HasAvatars()) {
        _playerAvatarController->ClaimAvatar(avatarId, "Tournaments");
    }
}

void TournamentsAvatarController::SetAvatar(std::uint32_t avatarId) {
    if (HasAvatars()) {
        _playerAvatarController->SetAvatar(avatarId);
    }
}

} // namespace Corvane::Tallyrun::Tournaments
