#pragma once

#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "core/di/Bindable.h"
#include "engine/Object.h"
#include "engine/core/RoutineManager.h"
#include "session/api/platform/AdState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Platform {
class IVaneStaticUtils;
}

namespace Corvane::Tallyrun {

// Keeps the link the app was opened or resumed with while the app is not
// ready for it, and routes it when the Menu scene shows the main screen: to
// an active tournament first, else to the events framework. It parses
// nothing itself. A link that comes while a popup covers the main screen is
// kept until the main screen is on top again. Links arriving during a game
// are dropped for good.
class DeepLinkController final : public virtual Core::Bindable {
public:
    // Whether the main screen is the top window and, for a link that was not
    // kept, whether the top window is subscribed. Without one (no window
    // manager yet), both hold.
    struct MainScreen {
        std::function<bool()> IsMainScreenOnTop;
        std::function<bool()> IsTopWindowSubscribed;
    };

    // Subscribes to focus and interstitial changes and takes the launch link
    // from `platform` (which then forgets it), as it takes the current link
    // whenever focus returns; `platform` outlives the controller.
    // `interstitialStateChanged` (the adverts manager's) may be null; it
    // outlives the controller. `routines` runs the wait after a focus change.
    DeepLinkController(std::shared_ptr<Platform::IVaneAppController> appController,
                       Base::Event<Platform::AdState>* interstitialStateChanged,
                       ::Corvane::Utils::RoutineManager& routines, Platform::IVaneStaticUtils& platform);

    const std::optional<std::string>& DeepLink() const { return _deepLink; }

    void OnApplicationDeepLinkActivated(const std::string& url);
    // Takes the kept link, clears it, and routes it.
    void ActivateDeepLink(bool skipSubscribedCheck);
    void ActivateDeepLink(const std::string& url, bool skipSubscribedCheck);
    void OnInterstitialStateChanged(Platform::AdState state);

    // The menu scene's view of its windows, while it is active.
    void SetMainScreen(std::optional<MainScreen> mainScreen) { _mainScreen = std::move(mainScreen); }

private:
    void OnFocusChanged(bool focused);

    Engine::Handle<::Corvane::Utils::RoutineManager> _routines;
    Platform::IVaneStaticUtils& _platform;
    std::optional<std::string> _deepLink;
    bool _isAdPlaying = false;
    std::optional<MainScreen> _mainScreen;
    Base::Subscription _focus;
    Base::Subscription _interstitial;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Corvane::Tallyrun
