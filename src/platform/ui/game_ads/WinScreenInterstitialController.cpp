/*
 * Asks for the interstitial after a win and holds the caller's continuation until the advert ends.
 * Each outcome goes through Finish, which drops the state subscription, checks the scene and then
 * runs the continuation at most once.
 */
#include "platform/ui/game_ads/WinScreenInterstitialController.h"

#include "platform/ui/game_ads/AdsManagerTallyrun.h"

namespace Corvane::Platform {

WinScreenInterstitialController::WinScreenInterstitialController(std::shared_ptr<AdsManagerTallyrun> ads,
                                                                 std::function<bool()> isRateUsDue,
                                                                 std::function<bool()> isGameSceneActive)
    : _adsManager(std::move(ads)), _isRateUsDue(std::move(isRateUsDue)),
      _isGameSceneActive(std::move(isGameSceneActive)) {}

WinScreenInterstitialController::~WinScreenInterstitialController() {
    Dispose();
}

void WinScreenInterstitialController::ShowAdIfNeeded(std::function<void()> onFinish, bool isDailyChallenge) {
    _onFinish = std::move(onFinish);
    _isDailyChallenge = isDailyChallenge;
    const bool rateUsDue = _isRateUsDue && _isRateUsDue();
    // The prompt is tested first, so when it is due no advert is even requested.
    if (rateUsDue || !_adsManager || !_adsManager->ShowInterstitialAd("game_win")) {
        Finish();
        return;
    }
    _stateChanged = _adsManager->InterstitialStateChanged().Subscribe([this](AdState state) {
        if (state == AdState::closed || state == AdState::noads) {
            Finish();
        }
    });
}

void WinScreenInterstitialController::Finish() {
    _stateChanged.Reset();
    if (_isGameSceneActive && !_isGameSceneActive()) {
        return;
    }
    // The callback is moved out and the member cleared before the call, so a callback that calls
    // ShowAdIfNeeded again does not lose the new continuation.
    if (auto onFinish = std::move(_onFinish)) {
        _onFinish = nullptr;
        onFinish();
    }
}

void WinScreenInterstitialController::Dispose() {
    _stateChanged.Reset();
    _onFinish = nullptr;
}

} // namespace Corvane::Platform
