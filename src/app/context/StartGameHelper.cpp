/*
 * Starts a game behind an optional interstitial. StartGameWithInterstitial updates the counters
 * and packs the real start into a stored callback; OnClosed runs that callback, either when the
 * advert reports it closed or directly when none was shown. The stored callback, the advert
 * subscription and the loader flag are the state shared between the two.
 */
#include "app/context/StartGameHelper.h"

#include "core/runtime/CTime.h"
#include "menus/windows/LoaderWindowController.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IGamePreparation.h"
#include "session/api/platform/AdState.h"
#include "session/modes/GameModeStrategy.h"
#include "session/modes/GameStrategyManager.h"
#include "ui/helpers/InterstitialAdverts.h"
#include "ui/windows/IWindowsManager.h"

#include <utility>

namespace Corvane::Tallyrun {

StartGameHelper::StartGameHelper(Services services)
    : _services(std::move(services)), _adverts(std::make_unique<UI::InterstitialAdverts>(_services.Ads)) {}

// Defined here because the header merely declares InterstitialAdverts, and destroying the
// unique_ptr needs the full type.
StartGameHelper::~StartGameHelper() = default;

void StartGameHelper::StartGameWithInterstitial(Gameplay::GameType mode, GameStartPlacement startPlacement,
                                                std::shared_ptr<Gameplay::IGameData> gameData,
                                                bool hasProgress, bool restartPlacement) {
    Data::UserProfileManager& profile = *_services.UserProfile;
    profile.Set(&UserData::UserProfileData::LevelAttempt, profile.Profile().LevelAttempt + 1);
    // Resuming a game raises the attempt count but not the count of started levels: attempts 4 and
    // levels 3 become 5 and 3, while a fresh start gives 5 and 4.
    if (!hasProgress) {
        profile.SetTotalStartedLevels(profile.TotalStartedLevels() + 1);
    }
    // Must come before the next statement, which moves `gameData` away.
    _services.GameProfile->SetCurrentGameData(gameData);
    _pending = [this, mode, startPlacement, gameData = std::move(gameData), hasProgress] {
        _services.Games->PrepareGame(mode, gameData, false);
        if (const auto& strategy = _services.Strategies->GetGameModeStrategy()) {
            strategy->OnStartGameInterstitialStateChanged(gameData, hasProgress);
        }
        _services.LoadGameScene(startPlacement);
    };
    // Subscribed first: an interstitial may close within Show.
    _closed = _adverts->StateChanged().Subscribe([this](Platform::AdState state) {
        if (state == Platform::AdState::closed) {
            OnClosed();
        }
    });
    if (_adverts->Show(restartPlacement ? "game_restart" : "game_start")) {
        profile.SetLastShowInter(Core::CTime::Now());
        if (VaneUI::IWindowsManager* windows = _services.Windows ? _services.Windows() : nullptr) {
            windows->Open<Menus::LoaderWindowController>(true);
            _loaderOpen = true;
        }
        return;
    }
    // No advert was shown. The time of the last one is still moved to now, except when the
    // session's play count is 0.
    if (_services.GameProfile->PlayTimesInCurrentSession > 0) {
        profile.SetLastShowInter(Core::CTime::Now());
    }
    OnClosed();
}

void StartGameHelper::OnClosed() {
    _closed.Reset();
    if (std::exchange(_loaderOpen, false)) {
        if (VaneUI::IWindowsManager* windows = _services.Windows ? _services.Windows() : nullptr) {
            windows->Close<Menus::LoaderWindowController>(true);
        }
    }
    // Emptied before it runs, so a further call finds nothing to start, and a new start requested
    // from inside it is not wiped.
    if (auto start = std::exchange(_pending, nullptr)) {
        start();
    }
}

} // namespace Corvane::Tallyrun
