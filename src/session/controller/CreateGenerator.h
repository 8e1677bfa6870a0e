#pragma once

#include "base/Random.h"
#include "board/generators/IGenerator.h"
#include "session/api/GameType.h"
#include "session/controller/IGeneratorWrapper.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// The start-board generator of a new game of `type`: the seeded one when
// the wrapper says the type uses it, else the legacy one, which is the
// shipped default. The legacy generator ignores seeds; it draws from
// `legacyRandom` when one is given (a replayable run), else from the shared
// random source.
std::shared_ptr<Generators::IGenerator> CreateGenerator(Generators::IGeneratorWrapper& wrapper, GameType type,
                                                        std::shared_ptr<Base::Random> legacyRandom = nullptr);

} // namespace Corvane::Tallyrun::Gameplay
