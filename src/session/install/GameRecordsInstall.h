#pragma once

#include "base/Event.h"
#include "core/di/ContextBase.h"
#include "session/api/platform/AdState.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Corvane::DataManagement {
class IDataProvider;
}
namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
}
namespace Corvane::Tallyrun::Data {
class GameModelManager;
class GameProfileManager;
class GameTimeManager;
class StagesDataManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class IExtendedParamsProvider;
}
namespace Corvane::Tallyrun::ExtraChallenge {
class ExtraChallengeDataManager;
}
namespace Corvane::Tallyrun::Gameplay {
class GameEvents;
class GameMatchesAnalyticsManager;
class GameStrategyManager;
struct GameModeServices;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::Gameplay {

struct GameRecordsInstallDeps {
    std::shared_ptr<DataManagement::IDataProvider> Binary;
    std::shared_ptr<Economy::IExtendedParamsProvider> ExtendedParams;
    // Where the balance packages are: the downloaded, the shipped and the
    // installed ones.
    std::filesystem::path GameResources;
    std::filesystem::path Assets;
    std::filesystem::path Persistent;
    // What pauses the game clock; any may be null.
    Base::Event<>* ApplicationQuitting = nullptr;
    Base::Event<bool>* FocusChanged = nullptr;
    Base::Event<Platform::AdState>* InterstitialStateChanged = nullptr;
    Base::Event<Platform::AdState>* RewardedStateChanged = nullptr;
    // Where unusable balances, boards and seeds are reported.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// The records of the game being played and the modes over them. Modes gets
// its analytics sender and events wrapper later, from their installers.
struct GameRecords {
    std::shared_ptr<Data::GameProfileManager> GameProfile;
    std::shared_ptr<Data::StagesDataManager> Stages;
    std::shared_ptr<Data::GameTimeManager> Times;
    std::shared_ptr<Data::GameModelManager> GameModel;
    std::shared_ptr<GameMatchesAnalyticsManager> Matches;
    std::shared_ptr<GameStrategyManager> Strategies;
    std::shared_ptr<GameModeServices> Modes;
};

// Binds the game profile (over the balance loader), the stages, the mode
// strategies, the game clock, the board model and the matches' analytics.
GameRecords Install(Core::ContextBase& context, const GameRecordsInstallDeps& deps);

struct GameManagerInstallDeps {
    GameRecords Records;
    std::shared_ptr<ExtraChallenge::ExtraChallengeDataManager> ExtraChallengeData;
    std::shared_ptr<Data::UserProfileManager> UserProfile;
    // Loads the game scene again, without a start placement.
    std::function<void()> ReloadGameScene;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// Binds the game manager, which prepares and resets the games.
void Install(Core::ContextBase& context, const GameManagerInstallDeps& deps);

// Binds the game's events (as IGameEvents and their invoker) and returns them.
std::shared_ptr<GameEvents> InstallGameEvents(Core::ContextBase& context);

// Binds the signals from the game to its views, both sides.
void InstallSignalsToView(Core::ContextBase& context);

} // namespace Corvane::Tallyrun::Gameplay
