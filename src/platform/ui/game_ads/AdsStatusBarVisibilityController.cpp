/*
 * Subscribes to advert, focus and orientation events with empty reactions, and offers a paired
 * hide and show of the status bar. One flag pairs the two calls, so repeated calls do nothing, and
 * safe-area updates stay paused between them.
 */
#include "platform/ui/game_ads/AdsStatusBarVisibilityController.h"

#include "core/api/IVaneAppController.h"
#include "engine/core/ISafeAreaDetector.h"
#include "platform/api/IAdsManager.h"
#include "session/api/platform/IVaneUtils.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Platform {

AdsStatusBarVisibilityController::AdsStatusBarVisibilityController(
    std::shared_ptr<IAdsManager> ads, std::shared_ptr<IVaneUtils> utils,
    std::shared_ptr<IVaneAppController> app, std::shared_ptr<Utils::ISafeAreaDetector> safeArea)
    : _adsManager(std::move(ads)), _vaneUtils(std::move(utils)), _appController(std::move(app)),
      _safeArea(std::move(safeArea)) {
    // The reactions are empty on this game's platforms: the status bar is
    // left as the window has it around every advert.
    if (_adsManager) {
        _interstitial = _adsManager->InterstitialStateChanged().Subscribe([](AdState) {});
        _rewarded = _adsManager->RewardedStateChanged().Subscribe([](AdState) {});
        _crossPromo = _adsManager->CrossPromoStateChanged().Subscribe([](CrossPromoState) {});
    }
    if (_appController) {
        _focus = _appController->GamehostFocusChanged().Subscribe([](bool) {});
    }
    // This event is static, so it needs no object and is subscribed to in every case.
    _orientation =
        VaneUI::WindowsManager::OrientationChangedStatic().Subscribe([](VaneUI::VaneScreenOrientation) {});
}

AdsStatusBarVisibilityController::~AdsStatusBarVisibilityController() {
    Dispose();
}

void AdsStatusBarVisibilityController::HideStatusBar() {
    if (_statusBarHiddenAndSafeAreaUpdatesDisabled) {
        return;
    }
    // The flag is set even when a collaborator is null, so ShowStatusBar still runs its half.
    _statusBarHiddenAndSafeAreaUpdatesDisabled = true;
    if (_safeArea) {
        // Paused before the bar goes, so the layout change it causes is not picked up as a new
        // safe area.
        _safeArea->SetPauseSafeAreaUpdate(true);
    }
    if (_vaneUtils) {
        _vaneUtils->HideStatusBar();
    }
}

void AdsStatusBarVisibilityController::ShowStatusBar() {
    if (!_statusBarHiddenAndSafeAreaUpdatesDisabled) {
        return;
    }
    _statusBarHiddenAndSafeAreaUpdatesDisabled = false;
    // The reverse order of hiding: the bar returns first, then updates resume and the area is
    // taken with the bar in place.
    if (_vaneUtils) {
        _vaneUtils->ShowStatusBar();
    }
    if (_safeArea) {
        _safeArea->SetPauseSafeAreaUpdate(false);
        _safeArea->SafeArea(true);
    }
}

void AdsStatusBarVisibilityController::Dispose() {
    // Only subscriptions are released; the bar and the pause keep their current state. The
    // destructor calls this too, so it may run twice.
    _interstitial.Reset();
    _rewarded.Reset();
    _crossPromo.Reset();
    _focus.Reset();
    _orientation.Reset();
}

} // namespace Corvane::Platform
