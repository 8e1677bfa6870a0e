#pragma once

#include "core/di/ContextBase.h"
#include "platform/game_analytics/GameAnalyticsSender.h"

#include <memory>

// The game's analytics: the events of the games, the screens and the coins.
namespace Corvane::Platform {

class GScreenAnalyticsController;
class ICoinsAnalyticsSender;

struct GameAnalyticsInstallDeps {
    // The records the events describe; the player's profile sends the
    // first start's events through the sender.
    GameAnalyticsSender::Services Sender;
};

struct GameAnalytics {
    std::shared_ptr<GameAnalyticsSender> Sender;
    std::shared_ptr<GScreenAnalyticsController> Screens;
    std::shared_ptr<ICoinsAnalyticsSender> Coins;
};

// Binds the game's sender (as itself and IGameAnalyticsSender), the screen
// tracker, the coins' sender and the onboarding's.
GameAnalytics Install(Core::ContextBase& context, const GameAnalyticsInstallDeps& deps);

} // namespace Corvane::Platform
