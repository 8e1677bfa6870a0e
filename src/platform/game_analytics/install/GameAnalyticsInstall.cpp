/*
 * Builds the analytics senders and binds them into the context. One GameAnalyticsSender is shared
 * by the screen tracker, the onboarding wrapper and both of its own bindings, so it has to be made
 * first.
 */
#include "platform/game_analytics/install/GameAnalyticsInstall.h"

#include "core/di/ServiceBinding.h"
#include "platform/game_analytics/CoinsAnalyticsSender.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"
#include "platform/game_analytics/OnboardingAnalyticsWrapper.h"
#include "records/user/UserProfileManager.h"

namespace Corvane::Platform {

using Core::DI::BindService;

GameAnalytics Install(Core::ContextBase& context, const GameAnalyticsInstallDeps& deps) {
    GameAnalytics made;
    // The constructor takes its services by value, so deps keeps its own pointers for the lines
    // below. It also rejects a null UserProfile before the next line dereferences it.
    made.Sender = std::make_shared<GameAnalyticsSender>(deps.Sender);
    deps.Sender.UserProfile->SendInitialEvents(*made.Sender);
    BindService<IGameAnalyticsSender>(context, made.Sender);
    BindService<GameAnalyticsSender>(context, made.Sender);
    made.Screens = std::make_shared<GScreenAnalyticsController>(made.Sender);
    BindService<GScreenAnalyticsController>(context, made.Screens);
    made.Coins = std::make_shared<CoinsAnalyticsSender>();
    BindService<ICoinsAnalyticsSender>(context, made.Coins);
    BindService<IOnboardingAnalyticsWrapper>(
        context, std::make_shared<OnboardingAnalyticsWrapper>(deps.Sender.GameProfile, deps.Sender.GameModel, made.Sender));
    return made;
}

} // namespace Corvane::Platform
