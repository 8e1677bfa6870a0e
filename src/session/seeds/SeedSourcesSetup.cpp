/*
 * Builds the seed sources from the services start-up supplies and registers them with one
 * GeneratorWrapper. The first-session provider and the smart-seeds controller are shared between
 * the wrapper's sources and the returned struct, so code that uses the struct sees the same state
 * as the seed walk. An adapter lets the first-session logic read and set its flag in the user
 * profile.
 */
#include "session/seeds/SeedSourcesSetup.h"

#include "core/data/RequiredArgument.h"
#include "session/seeds/SeedSources.h"

namespace Corvane::Tallyrun::Generators {

namespace {

// Keeps no copy of the flag: reads and writes both go to the shared profile manager, which the
// adapter keeps alive.
class UserProfileFirstSessionFlag final : public IFirstSessionFlag {
public:
    explicit UserProfileFirstSessionFlag(std::shared_ptr<Data::UserProfileManager> profile)
        : _profile(DataManagement::RequiredArgument(std::move(profile), "UserProfileManager")) {}

    bool FirstSessionFieldWasApplied() const override {
        return _profile->Profile().FirstSessionFieldWasApplied;
    }
    // The interface promises a saved profile, and this method leaves the saving to Set.
    void SetFirstSessionFieldWasApplied() override {
        _profile->Set(&UserData::UserProfileData::FirstSessionFieldWasApplied, true);
    }

private:
    std::shared_ptr<Data::UserProfileManager> _profile;
};

} // namespace

std::shared_ptr<IFirstSessionFlag> FirstSessionFlagOf(std::shared_ptr<Data::UserProfileManager> userProfile) {
    return std::make_shared<UserProfileFirstSessionFlag>(std::move(userProfile));
}

SeedSources RegisterSeedSources(const SeedSourcesServices& services) {
    SeedSources sources;
    sources.Wrapper = std::make_shared<GeneratorWrapper>(services.ExtendedParams, services.Errors);
    // Checked here because the lambda below dereferences it later, when the provider asks for the
    // session number. The lambda's own copy keeps the controller alive, and the number is read at
    // that moment instead of being fixed during set-up.
    const auto appController = DataManagement::RequiredArgument(services.AppController, "VaneAppController");
    sources.FirstSession = std::make_shared<FirstSessionProvider>(
        services.FirstSessionFlag, [appController] { return appController->SessionNumber(); },
        services.SeedsParams);
    // Lower numbers are asked first, and a new source needs a number of its own: one at 50 would
    // be asked after smart seeds and before the databases.
    sources.Wrapper->RegisterSeedSource(10, std::make_shared<FirstSessionSeedSource>(sources.FirstSession));
    // The check keeps a null pointer out of the wrapper's source map.
    if (services.GameModeSeeds) {
        sources.Wrapper->RegisterSeedSource(20, services.GameModeSeeds);
    }
    Gameplay::SmartSeeds::SmartSeedsController::Services smartSeeds;
    smartSeeds.ResourceProvider = services.ResourceProvider;
    smartSeeds.SeedsParams = services.SeedsParams;
    smartSeeds.DataProvider = services.DataProvider;
    smartSeeds.AutoBalance.StagesDbManager = services.StagesDbManager;
    smartSeeds.AutoBalance.GameProfileManager = services.GameProfileManager;
    smartSeeds.AutoBalance.GameModelManager = services.GameModelManager;
    smartSeeds.AutoBalance.GameEvents = services.GameEvents;
    smartSeeds.AutoBalance.StagesDataManager = services.StagesDataManager;
    smartSeeds.Errors = services.Errors;
    // The constructor picks its provider at once from SeedsParams, so those settings must be in
    // place before this function runs.
    sources.SmartSeeds = std::make_shared<Gameplay::SmartSeeds::SmartSeedsController>(std::move(smartSeeds));
    sources.Wrapper->RegisterSeedSource(30, sources.SmartSeeds);
    // No random source is passed, so picks among a stage's seeds use the thread's own.
    sources.Wrapper->RegisterSeedSource(100, std::make_shared<SeedDbSource>(services.StagesDbManager));

    Gameplay::StartConditionsManager::Services startConditions;
    startConditions.ResourceProvider = services.ResourceProvider;
    startConditions.Config = services.Config;
    startConditions.ExtendedParams = services.ExtendedParams;
    startConditions.SeedsParams = services.SeedsParams;
    startConditions.Errors = services.Errors;
    sources.StartConditions = std::make_shared<Gameplay::StartConditionsManager>(std::move(startConditions));
    return sources;
}

} // namespace Corvane::Tallyrun::Generators
