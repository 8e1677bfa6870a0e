#pragma once

#include "base/Subscription.h"
#include "core/di/ContextBase.h"
#include "platform/game_analytics/GameAnalyticsSender.h"

#include <memory>

// The game's analytics: the events of the games, the screens and the coins.
namespace Corvane::Tallyrun::GameUi {
struct TouchTypeInfo;
}

namespace Corvane::Platform {

class GScreenAnalyticsController;
class ICoinsAnalyticsSender;

struct GameAnalyticsInstallDeps {
    // The records the events describe; the player's profile sends the
    // first start's events through the sender.
    // Its IsDragging is filled here, from the touch kind the installer binds.
    GameAnalyticsSender::Services Sender;
};

struct GameAnalytics {
    std::shared_ptr<GameAnalyticsSender> Sender;
    std::shared_ptr<GScreenAnalyticsController> Screens;
    std::shared_ptr<ICoinsAnalyticsSender> Coins;
    // One touch kind for every game scene, so that a second cell reached by
    // a drag is reported as one.
    std::shared_ptr<Tallyrun::GameUi::TouchTypeInfo> TouchType;
};

// Binds the game's sender (as itself and IGameAnalyticsSender), the screen
// tracker, the coins' sender, the onboarding's and the touch kind.
GameAnalytics Install(Core::ContextBase& context, GameAnalyticsInstallDeps deps);

// Reports every window a windows manager of the current runtime opens to
// `screens` by its class name, while the subscription lives.
Base::Subscription TrackOpenedScreens(const std::shared_ptr<GScreenAnalyticsController>& screens);

} // namespace Corvane::Platform
