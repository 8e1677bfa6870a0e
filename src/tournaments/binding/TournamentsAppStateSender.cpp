/*
 * Turns a Play request from a tournament screen into a default game start. Control runs straight
 * through the shell's start functions and the user's profile, and ends in the scene load, either
 * directly or from the interstitial's close callback.
 */
#include "tournaments/binding/TournamentsAppStateSender.h"

#include "core/runtime/CTime.h"
#include "records/api/IGameProfileManager.h"
#include "records/user/UserProfileManager.h"

namespace Corvane::Tallyrun::Tournaments {

void TournamentsAppStateSender::PlayLevelRequested(float, float, float, float) {
    const TournamentsLevelStart& start = _services->LevelStart;
    if (start.PrepareGame) {
        start.PrepareGame(Gameplay::GameType::Default);
    }
    const auto& profile = _services->UserProfile;
    profile->Set(&UserData::UserProfileData::LevelAttempt, profile->Profile().LevelAttempt + 1);
    if (_services->GameProfile->Data().TotalCountPairs == 0) {
        profile->SetTotalStartedLevels(profile->TotalStartedLevels() + 1);
    }
    // Captures the services pointer rather than this, so the callback needs only the services to
    // be alive when the interstitial closes.
    const auto load = [services = _services] {
        if (services->LevelStart.LoadGameScene) {
            services->LevelStart.LoadGameScene(GameStartPlacement::tournamentsScreen);
        }
    };
    if (start.ShowGameStartInterstitial && start.ShowGameStartInterstitial(load)) {
        // The interstitial now owns the load callback; going on to the direct call below would
        // load the scene twice.
        profile->SetLastShowInter(Core::CTime::Now());
        return;
    }
    if (start.PlayTimesInCurrentSession && start.PlayTimesInCurrentSession() > 0) {
        profile->SetLastShowInter(Core::CTime::Now());
    }
    load();
}

} // namespace Corvane::Tallyrun::Tournaments
