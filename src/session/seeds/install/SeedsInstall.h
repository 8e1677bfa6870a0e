#pragma once

#include "core/di/ContextBase.h"
#include "session/seeds/SeedSourcesSetup.h"

namespace Corvane::Tallyrun::Generators {

// Registers the board's seed sources (RegisterSeedSources: the services it
// names are the deps) and binds the generator wrapper (as itself and
// IGeneratorWrapper), the first-session provider, the smart seeds and the
// start conditions; then updates the stages databases.
void Install(Core::ContextBase& context, const SeedSourcesServices& deps);

} // namespace Corvane::Tallyrun::Generators
