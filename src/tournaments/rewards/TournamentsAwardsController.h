#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Awards {
class ClaimAwardModel;
}
namespace Corvane::Awards::DataModels {
struct AwardEvent;
}
namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::Tournaments {
struct TournamentsResponseData;
namespace Events {
class TournamentEvent;
}

// Pays a finished tournament's trophies into the awards module and
// pre-loads the trophy pictures a running one offers. The services are the
// awards manager's; empty ones do nothing.
class TournamentsAwardsController {
public:
    using OnSprite = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;

    struct Services {
        // The awards manager's ClaimAward (one award per id there).
        std::function<void(const Awards::ClaimAwardModel&)> ClaimAward;
        // Starts loading an award's thumbnail.
        std::function<void(std::uint32_t awardId)> CacheThumbnail;
        // An award's thumbnail: `onLoaded` gets it (one ReleaseThumbnail
        // owed), `onFailed` runs when there is none.
        std::function<void(std::uint32_t awardId, OnSprite onLoaded, std::function<void()> onFailed)>
            ProvideThumbnail;
        std::function<void(const std::shared_ptr<Engine::Sprite>&)> ReleaseThumbnail;
    };

    explicit TournamentsAwardsController(Services services) : _services(std::move(services)) {}

    // Raised with the older award-event record of each claimed trophy.
    void Initialize(std::function<void(const Awards::DataModels::AwardEvent&)> onRewardApplied) {
        _rewardAppliedCallback = std::move(onRewardApplied);
    }
    // Claims each achievement with a medal and a non-zero award, in order.
    void ApplyAchievements(const Events::TournamentEvent& tournament);
    // Claims each won avatar with an id and a give type.
    void ApplyAchievedAvatars(const Events::TournamentEvent& tournament,
                              const std::function<void(std::uint32_t avatarId)>& claimAvatar);
    // The thumbnails of the reply's trophies, unless the current tournament
    // is missing or silent.
    void TryLoadTrophyAssets(const TournamentsResponseData& response, const Events::TournamentEvent* current);
    // A medal's thumbnail; each picture `onLoaded` gets is one
    // UnloadMedalSprite owed. Without the service `onFailed` runs at once.
    void LoadMedalSprite(std::uint32_t medalId, OnSprite onLoaded, std::function<void()> onFailed);
    void UnloadMedalSprite(const std::shared_ptr<Engine::Sprite>& sprite);

private:
    Services _services;
    std::function<void(const Awards::DataModels::AwardEvent&)> _rewardAppliedCallback;
};

} // namespace Corvane::Tallyrun::Tournaments
