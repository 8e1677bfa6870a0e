#pragma once

#include "base/Subscription.h"

#include <functional>
#include <memory>

namespace Corvane::Platform {

class AdsManagerTallyrun;

// The interstitial after a won game ("game_win"), which gives way to the
// rate-us prompt. One per game scene; main thread only.
class WinScreenInterstitialController {
public:
    // `isRateUsDue`: the rate-us prompt will show now (empty: never).
    // `isGameSceneActive`: the game scene is still the active one (empty:
    // always). `ads` may be null: no interstitial ever shows.
    WinScreenInterstitialController(std::shared_ptr<AdsManagerTallyrun> ads,
                                    std::function<bool()> isRateUsDue,
                                    std::function<bool()> isGameSceneActive);
    ~WinScreenInterstitialController();
    WinScreenInterstitialController(const WinScreenInterstitialController&) = delete;
    WinScreenInterstitialController& operator=(const WinScreenInterstitialController&) = delete;

    // Runs `onFinish` once the advert is over (`closed` or `noads`), at once
    // when the prompt is due or none shows; never when the game scene is no
    // longer the active one by then. A second call replaces the first's
    // `onFinish`.
    void ShowAdIfNeeded(std::function<void()> onFinish, bool isDailyChallenge);
    // Drops the wait: a pending `onFinish` never runs.
    void Dispose();

private:
    void Finish();

    std::shared_ptr<AdsManagerTallyrun> _adsManager;
    std::function<bool()> _isRateUsDue;
    std::function<bool()> _isGameSceneActive;
    std::function<void()> _onFinish;
    bool _isDailyChallenge = false;
    Base::Subscription _stateChanged;
};

} // namespace Corvane::Platform
