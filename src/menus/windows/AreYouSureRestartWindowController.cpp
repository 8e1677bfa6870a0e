/*
 * Turns the player's answer into a cancelled or a restarted game. Restart clears the old game and
 * goes on to Start, which either waits for an interstitial or continues at once. Both paths meet
 * in OnInterstitialClosed, which loads the game scene.
 */
#include "menus/windows/AreYouSureRestartWindowController.h"

#include "base/Exceptions.h"
#include "menus/main_menu/IMenuGame.h"
#include "menus/main_menu/IMenuShell.h"
#include "menus/main_menu/MenuServices.h"
#include "menus/windows/LoaderWindowController.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Menus {

AreYouSureRestartWindowController::AreYouSureRestartWindowController() : _services(MenuServices::Find()) {
    if (!_services) {
        throw Base::InvalidOperationException("The menus' services are not bound.");
    }
}

void AreYouSureRestartWindowController::OnSubscribe() {
    if (AreYouSureRestartWindowView* view = View()) {
        view->SubscribeButtons([this] { Restart(); }, [this] { Cancel(); });
    }
}

void AreYouSureRestartWindowController::Cancel() {
    Manager()->Back();
}

void AreYouSureRestartWindowController::Restart() {
    IMenuGame& game = *_services->Game;
    // The best score is updated before the game's data is deleted further down.
    game.UpdateHighScore();
    game.DeleteBonusSaveData();
    game.PrepareDefaultGame();
    game.ResetDefaultGameId();
    game.DeleteGameData(_settings.KeepStagesData);
    game.PrepareDefaultGame();
    game.OnGameRestarted();
    game.CountEventsLevelLose();
    Start();
}

void AreYouSureRestartWindowController::Start() {
    IMenuGame& game = *_services->Game;
    IMenuShell& shell = *_services->Shell;
    game.CountLevelAttempt();
    if (shell.ShowInterstitialAd("game_restart")) {
        game.SetLastShowInterNow();
        // Held as a member because the scene loads only when the closed state arrives; the loader
        // window covers the wait.
        _interstitial = shell.InterstitialStateChanged().Subscribe(
            [this](Platform::AdState state) { OnInterstitialClosed(state); });
        Manager()->Open<LoaderWindowController>(true);
        return;
    }
    // No ad was shown, yet the time of the last one is still moved to now if the session's play
    // count is at least 1.
    if (game.PlayTimesInCurrentSession() >= 1) {
        game.SetLastShowInterNow();
    }
    // Passing closed by hand takes the same route as a finished ad.
    OnInterstitialClosed(Platform::AdState::closed);
}

void AreYouSureRestartWindowController::OnInterstitialClosed(Platform::AdState state) {
    // Other ad states leave the subscription in place, so the wait goes on.
    if (state != Platform::AdState::closed) {
        return;
    }
    _interstitial.Reset();
    _services->Shell->LoadGameScene(GameStartPlacement::mainScreen);
    Manager()->Close<LoaderWindowController>(true);
}

} // namespace Corvane::Tallyrun::Menus
