/*
 * Carries out the result window's scene changes, adverts, orientation locks and prompts through
 * helpers and injected callbacks. An unset callback turns its action into a no-op or a plain
 * false. The one flow with state is the win advert: it goes to the gate if one is set, and
 * otherwise waits on a subscription until the interstitial ends.
 */
#include "game_ui/window/win/services/WinScreenShell.h"

#include "ui/helpers/SeedsUtils.h"
#include "ui/runtime/SceneHelper.h"

namespace Corvane::Tallyrun::GameUi {

WinScreenShell::WinScreenShell(std::shared_ptr<Platform::IAdsManagerTallyrun> ads,
                               ScreenActionSink screenActions, std::function<bool()> isGameSceneActive)
    : _interstitials(std::move(ads)), _screenActions(std::move(screenActions)),
      _isGameSceneActive(std::move(isGameSceneActive)) {}

void WinScreenShell::LoadGameScene(std::optional<GameStartPlacement> placement) {
    SceneHelper::LoadScene(ProjectScenes::Game, placement);
}

void WinScreenShell::LoadMenuScene() {
    SceneHelper::LoadScene(ProjectScenes::Menu);
}

bool WinScreenShell::ShowInterstitialAd(const std::string& placement) {
    return _interstitials.Show(placement);
}

void WinScreenShell::ShowWinAdIfNeeded(std::function<void()> onFinish) {
    // The gate takes over completely: the active-scene check and the subscription below are not
    // used, so calling onFinish is up to the gate.
    if (_winAdGate) {
        _winAdGate(std::move(onFinish));
        return;
    }
    // Asks about the scene when the advert ends, not when it starts. If the player has left the
    // game scene by then, onFinish is dropped.
    auto finish = [isActive = _isGameSceneActive, onFinish = std::move(onFinish)] {
        if (onFinish && (!isActive || isActive()))
            onFinish();
    };
    // With no advert shown there is no closing state to wait for, so the screen goes on at once.
    if (!ShowInterstitialAd("game_win")) {
        finish();
        return;
    }
    _winAdSubscription = _interstitials.StateChanged().Subscribe([this, finish](Platform::AdState state) {
        // Other states are only steps on the way and keep the subscription waiting; closed and
        // noads both end the wait.
        if (state != Platform::AdState::closed && state != Platform::AdState::noads)
            return;
        _winAdSubscription.Reset();
        finish();
    });
}

void WinScreenShell::LockOrientation() {
    SeedsUtils::LockOrientation();
}

void WinScreenShell::UnlockOrientation() {
    SeedsUtils::UnlockOrientation();
}

void WinScreenShell::SendScreenAction(std::string_view placement, std::string_view action,
                                      const std::vector<std::string>& seenWidgets) {
    if (_screenActions)
        _screenActions(placement, action, seenWidgets);
}

void WinScreenShell::ShowRateDialog(std::string_view placement) {
    if (_rateUs.Show) {
        _rateUs.Show(placement);
    }
}

bool WinScreenShell::IsRateUsWindow(const VaneUI::IWindowController& window) const {
    return _rateUs.IsWindow && _rateUs.IsWindow(window);
}

} // namespace Corvane::Tallyrun::GameUi
