/*
 * Builds the seed sources once and publishes the parts in the context, with both wrapper bindings
 * drawing on the same sources.Wrapper.
 */
#include "session/seeds/install/SeedsInstall.h"

#include "core/di/ServiceBinding.h"
#include "records/stages/GameStagesDbManager.h"

namespace Corvane::Tallyrun::Generators {

void Install(Core::ContextBase& context, const SeedSourcesServices& deps) {
    using Core::DI::BindService;
    const SeedSources sources = RegisterSeedSources(deps);
    BindService<GeneratorWrapper>(context, sources.Wrapper);
    BindService<IGeneratorWrapper>(context, sources.Wrapper);
    BindService<FirstSessionProvider>(context, sources.FirstSession);
    BindService<Gameplay::SmartSeeds::SmartSeedsController>(context, sources.SmartSeeds);
    BindService<Gameplay::StartConditionsManager>(context, sources.StartConditions);
    // Comes after the bindings, so they are in place when the update runs; deps.StagesDbManager
    // must be set.
    deps.StagesDbManager->UpdateStagesDb();
}

} // namespace Corvane::Tallyrun::Generators
