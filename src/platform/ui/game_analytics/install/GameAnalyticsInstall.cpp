/*
 * Builds the analytics objects in dependency order, binds them in the context and returns the main
 * ones to the caller. The touch kind comes first because the sender's drag test reads it, and the
 * sender comes before the screen tracker and the onboarding wrapper, which both receive it.
 * TrackOpenedScreens is a separate step that feeds window openings to the screen tracker.
 */
#include "platform/ui/game_analytics/install/GameAnalyticsInstall.h"

#include "base/TypeName.h"
#include "core/di/ServiceBinding.h"
#include "platform/game_analytics/CoinsAnalyticsSender.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"
#include "platform/game_analytics/OnboardingAnalyticsWrapper.h"
#include "records/user/UserProfileManager.h"
#include "session/api/TouchTypeInfo.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Platform {

using Core::DI::BindService;

namespace {

// A window's class name without its namespaces ("GameWindowController"), the
// name the screen tracker knows it by.
std::string WindowTypeName(const VaneUI::IWindowController& window) {
    const std::string name = Base::TypeName(typeid(window));
    // Keeps what follows the last "::", so "A::B::GameWindowController" becomes
    // "GameWindowController"; a name without "::" is returned whole.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

GameAnalytics Install(Core::ContextBase& context, GameAnalyticsInstallDeps deps) {
    GameAnalytics made;
    made.TouchType = std::make_shared<Tallyrun::GameUi::TouchTypeInfo>();
    BindService<Tallyrun::GameUi::TouchTypeInfo>(context, made.TouchType);
    // Must be set before the sender is built from these services. The lambda shares ownership of
    // the touch kind and reads it at each call, so it follows later changes.
    deps.Sender.IsDragging = [touchType = made.TouchType] {
        return touchType->Type == Tallyrun::GameUi::TouchType::Dragging;
    };
    made.Sender = std::make_shared<GameAnalyticsSender>(deps.Sender);
    // The profile is dereferenced unchecked, so UserProfile must be set.
    deps.Sender.UserProfile->SendInitialEvents(*made.Sender);
    BindService<IGameAnalyticsSender>(context, made.Sender);
    BindService<GameAnalyticsSender>(context, made.Sender);
    made.Screens = std::make_shared<GScreenAnalyticsController>(made.Sender);
    BindService<GScreenAnalyticsController>(context, made.Screens);
    made.Coins = std::make_shared<CoinsAnalyticsSender>();
    BindService<ICoinsAnalyticsSender>(context, made.Coins);
    BindService<IOnboardingAnalyticsWrapper>(
        context, std::make_shared<OnboardingAnalyticsWrapper>(deps.Sender.GameProfile, deps.Sender.GameModel,
                                                              made.Sender));
    return made;
}

Base::Subscription TrackOpenedScreens(const std::shared_ptr<GScreenAnalyticsController>& screens) {
    // The weak pointer keeps the subscription from prolonging the tracker's life; once the tracker
    // is gone, openings are ignored.
    return VaneUI::WindowsManager::OpenWindowStatic().Subscribe(
        [tracker = std::weak_ptr(screens)](const VaneUI::WindowControllerPtr& window,
                                           VaneUI::IWindowsManager&) {
            const auto tracked = tracker.lock();
            if (window && tracked) {
                tracked->OnWindowOpen(WindowTypeName(*window), false);
            }
        });
}

} // namespace Corvane::Platform
