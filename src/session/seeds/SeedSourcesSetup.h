#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/api/IVaneAppController.h"
#include "records/user/UserProfileManager.h"
#include "session/seeds/FirstSessionProvider.h"
#include "session/seeds/GeneratorWrapper.h"
#include "session/seeds/SmartSeedsController.h"
#include "session/seeds/StartConditionsManager.h"

#include <memory>

namespace Corvane::Tallyrun::Generators {

// The user profile's first-session flag as the first-session provider reads it.
std::shared_ptr<IFirstSessionFlag> FirstSessionFlagOf(std::shared_ptr<Data::UserProfileManager> userProfile);

struct SeedSourcesServices {
    std::shared_ptr<const Economy::IExtendedParamsProvider> ExtendedParams;
    std::shared_ptr<const Economy::ISeedsParamsProvider> SeedsParams;
    std::shared_ptr<IFirstSessionFlag> FirstSessionFlag;
    std::shared_ptr<Platform::IVaneAppController> AppController;
    // The game-mode strategy manager; may be null (no mode seeds).
    std::shared_ptr<ISeedSource> GameModeSeeds;
    std::shared_ptr<GameStagesDbManager> StagesDbManager;
    std::shared_ptr<Net::IResourceProviderFacade> ResourceProvider;
    std::shared_ptr<Platform::IConfigController> Config;
    // The saved records' provider.
    std::shared_ptr<DataManagement::IDataProvider> DataProvider;
    // What the auto-balance smart seeds need besides the stages databases.
    std::shared_ptr<Data::IGameProfileManager> GameProfileManager;
    std::shared_ptr<Data::IGameModelManager> GameModelManager;
    std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    std::shared_ptr<Data::IStagesDataManager> StagesDataManager;
    // Where the sources report bad seeds and packages; optional.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
};

// What start-up binds for the game.
struct SeedSources {
    std::shared_ptr<GeneratorWrapper> Wrapper;
    std::shared_ptr<FirstSessionProvider> FirstSession;
    std::shared_ptr<Gameplay::SmartSeeds::SmartSeedsController> SmartSeeds;
    std::shared_ptr<Gameplay::StartConditionsManager> StartConditions;
};

// The start-up step that makes the generator wrapper with its sources (the
// first-session field at 10, the game mode's seeds at 20, smart seeds at 30,
// the stages databases at 100), then the start-condition manager, which
// follows the stages databases. Every service is required except
// GameModeSeeds; the auto-balance services only when smart seeds of that
// kind are switched on.
SeedSources RegisterSeedSources(const SeedSourcesServices& services);

} // namespace Corvane::Tallyrun::Generators
