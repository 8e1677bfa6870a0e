#pragma once

#include "base/Subscription.h"

#include <memory>

namespace Corvane::Utils {
class ISafeAreaDetector;
}

namespace Corvane::Platform {

class IAdsManager;
class IVaneAppController;
class IVaneUtils;

// Listens to advert states, focus and orientation for the status bar. In
// this game none of them changes it; hiding and showing stay available.
// Main thread only.
class AdsStatusBarVisibilityController {
public:
    // `app` and `safeArea` may be null.
    AdsStatusBarVisibilityController(std::shared_ptr<IAdsManager> ads, std::shared_ptr<IVaneUtils> utils,
                                     std::shared_ptr<IVaneAppController> app,
                                     std::shared_ptr<Utils::ISafeAreaDetector> safeArea = nullptr);
    ~AdsStatusBarVisibilityController();

    // Hides the bar once, pausing safe-area updates while it is hidden.
    void HideStatusBar();
    // Shows it again after HideStatusBar and takes a fresh safe area.
    void ShowStatusBar();
    // Drops the four subscriptions.
    void Dispose();

private:
    std::shared_ptr<IAdsManager> _adsManager;
    std::shared_ptr<IVaneUtils> _vaneUtils;
    std::shared_ptr<IVaneAppController> _appController;
    std::shared_ptr<Utils::ISafeAreaDetector> _safeArea;
    bool _statusBarHiddenAndSafeAreaUpdatesDisabled = false;
    Base::Subscription _interstitial;
    Base::Subscription _rewarded;
    Base::Subscription _crossPromo;
    Base::Subscription _focus;
    Base::Subscription _orientation;
};

} // namespace Corvane::Platform
