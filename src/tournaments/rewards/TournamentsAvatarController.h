#pragma once

#include "session/api/avatars/AvatarType.h"
#include "tournaments/core/TournamentsEnums.h"
#include "tournaments/event/AchievementInfo.h"
#include "tournaments/rewards/TournamentsLoadedAvatarsRepository.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {

class IPlayerAvatarController;
namespace Events {
class TournamentEvent;
}

// The avatar prizes of the current tournament and the pictures its views
// show. Without the game's avatar controller, or with either of its switches
// off, every call does nothing and answers none, false or 0.
class TournamentsAvatarController {
public:
    using CurrentTournament = std::function<const Events::TournamentEvent*()>;
    using OnSprite = std::function<void(const Corvane::Avatars::AvatarSpritePtr&)>;

    // `avatars` may be null; both outlive this.
    TournamentsAvatarController(IPlayerAvatarController* avatars, CurrentTournament current);

    bool HasAvatars() const;
    // On every tournament update: the current tournament's avatar ids not
    // handed over yet go to the game's pre-load, with every earlier one.
    void CacheSpecialAvatars();
    std::optional<Events::TournamentsAvatarInfo> GetAvatarInfoForLeaderboard(LeaderboardType type) const;
    // The board's avatar when the row at 0-based `rank` wins it; none when
    // avatars are off, the board offers none or the place is past its prize.
    std::optional<Events::TournamentsAvatarInfo> TryGetAvatarToReceiveForUser(LeaderboardType type,
                                                                              std::int32_t rank) const;
    // A prize picture by id for a view that learns of failures too.
    void LoadAvatar(std::uint32_t avatarId, OnSprite onSuccess,
                    const ITournamentsAvatarSubscriber* subscriber, std::function<void()> onFailure);
    // A leaderboard row's picture. Every row's picture, the player's own
    // included, is registered under its view and given back by it.
    void LoadAvatar(const std::string& userName, bool isPlayer, std::uint32_t avatarId,
                    const ITournamentsAvatarSubscriber* subscriber, OnSprite onSuccess);
    void UnloadAvatarSprite(std::uint32_t avatarId, const ITournamentsAvatarSubscriber* subscriber,
                            const Corvane::Avatars::AvatarSpritePtr& sprite);
    void UnloadAllAvatars();
    std::int32_t GetUserStage(const std::string& userName, bool isPlayer) const;
    // The game's picture for a row whose own has not come; null without one
    // or while avatars are off.
    Corvane::Avatars::AvatarSpritePtr GetDefaultAvatarSprite() const;
    void ClaimAvatar(std::uint32_t avatarId);
    void SetAvatar(std::uint32_t avatarId);

private:
    IPlayerAvatarController* _playerAvatarController;
    CurrentTournament _current;
    std::vector<std::uint32_t> _cachedSpecialAvatars;
    std::optional<TournamentsLoadedAvatarsRepository> _loadedAvatarsRepository;
};

} // namespace Corvane::Tallyrun::Tournaments
