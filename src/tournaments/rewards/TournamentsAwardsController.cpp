/*
 * Forwards trophy, avatar and medal picture requests to callbacks, leaving out entries without an
 * award or avatar id. Each callback is tested before use, so a missing one skips its step. The
 * listener given to Initialize must be set before ApplyAchievements runs to hear of its trophies,
 * since nothing is kept for later.
 */
#include "tournaments/rewards/TournamentsAwardsController.h"

#include "awards/AwardsManagerData.h"
#include "awards/ClaimAwardModel.h"
#include "tournaments/core/TournamentsHelper.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/TournamentEvent.h"

namespace Corvane::Tallyrun::Tournaments {

void TournamentsAwardsController::ApplyAchievements(const Events::TournamentEvent& tournament) {
    for (const Events::AchievementInfo& achievement : tournament.Achievements) {
        if (achievement.AwardResourceId == 0 || achievement.Medal == TrophyType::None) {
            continue;
        }
        // The claim and the notice are independent: without a ClaimAward service the listener is
        // still called.
        if (_services.ClaimAward) {
            _services.ClaimAward(TournamentsHelper::GetClaimAwardModel(achievement.AwardResourceId));
        }
        if (_rewardAppliedCallback) {
            // CreateAward is given the reply's form of an achievement, so one is filled in from
            // the event's fields.
            TournamentsResponseTournamentAchievementData wire;
            wire.Trophy = achievement.Id;
            wire.ClaimedAt = achievement.ClaimedAtUnixSeconds;
            _rewardAppliedCallback(TournamentsHelper::CreateAward(wire, achievement.AwardResourceId));
        }
    }
}

void TournamentsAwardsController::ApplyAchievedAvatars(
    const Events::TournamentEvent& tournament, const std::function<void(std::uint32_t)>& claimAvatar) {
    for (const auto& avatar : tournament.AchievedAvatars) {
        if (avatar.Id != 0 && avatar.GiveType != TournamentsAvatarGiveType::None && claimAvatar) {
            claimAvatar(avatar.Id);
        }
    }
}

void TournamentsAwardsController::TryLoadTrophyAssets(const TournamentsResponseData& response,
                                                      const Events::TournamentEvent* current) {
    const auto* actual = response.GetActualTournamentResponse();
    const auto* info = actual ? actual->Info() : nullptr;
    if (!info || info->Trophies.empty() || !current || current->Silent || !_services.CacheThumbnail) {
        return;
    }
    for (const auto& trophy : info->Trophies) {
        // Ids are not compared with each other, so two trophies with the same award ask for its
        // thumbnail twice.
        if (trophy.AwardResourceId != 0) {
            _services.CacheThumbnail(trophy.AwardResourceId);
        }
    }
}

void TournamentsAwardsController::LoadMedalSprite(std::uint32_t medalId, OnSprite onLoaded,
                                                  std::function<void()> onFailed) {
    if (!_services.ProvideThumbnail) {
        if (onFailed) {
            onFailed();
        }
        return;
    }
    _services.ProvideThumbnail(medalId, std::move(onLoaded), std::move(onFailed));
}

void TournamentsAwardsController::UnloadMedalSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    // A null sprite is ignored, so this may be called when no picture was ever loaded.
    if (sprite && _services.ReleaseThumbnail) {
        _services.ReleaseThumbnail(sprite);
    }
}

} // namespace Corvane::Tallyrun::Tournaments
