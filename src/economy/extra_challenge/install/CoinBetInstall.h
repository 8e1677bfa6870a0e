#pragma once

#include "core/di/ContextBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Base {
class Random;
}
namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Platform {
class IGameAnalyticsSender;
class IGameErrorsAndExceptionsAnalyticsSender;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}
namespace Corvane::Tallyrun::Data {
class GameModelManager;
class GameProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class ExtendedParamsProvider;
}

// The coin bet (the extra challenge): its saved bet, loaded early for the
// game manager, and its controller, which comes with the coins.
namespace Corvane::Tallyrun::ExtraChallenge {

class ExtraChallengeDataManager;

// Loads and binds the saved bet (as itself and IExtraChallengeDataManager).
std::shared_ptr<ExtraChallengeDataManager> InstallData(Core::ContextBase& context,
                                                       std::shared_ptr<DataManagement::IDataProvider> binary);

struct CoinBetInstallDeps {
    std::shared_ptr<ExtraChallengeDataManager> Data;
    std::shared_ptr<Economy::ExtendedParamsProvider> Params;
    // Whether new bets are offered: the game never does, its tests do.
    bool Enabled = false;
    // Null: no coins, a bet costs and wins nothing.
    std::shared_ptr<Coins::ICoinsFacade> Coins;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Data::GameModelManager> GameModel;
    std::shared_ptr<Data::GameProfileManager> GameProfile;
    std::function<std::int32_t()> FinishedDefaultGames;
    std::function<std::int32_t()> DaysSinceInstall;
    std::function<std::string()> EmojiMessage;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    // The bets' prices and targets; null: one seeded from the device's entropy.
    std::shared_ptr<Base::Random> Random;
};

// Binds the bet's controller (as itself and IExtraChallengeController); it
// empties a bet left by an earlier run.
void Install(Core::ContextBase& context, const CoinBetInstallDeps& deps);

} // namespace Corvane::Tallyrun::ExtraChallenge
