#pragma once

#include "board/generators/GeneratorParameters.h"
#include "board/generators/SeedInfo.h"
#include "board/model/BitArray.h"
#include "records/balance/GameSettings.h"
#include "session/api/GameType.h"

#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Generators {

// Where the digits of a new field come from: the parameters of the
// start-board generator for one stage of a game, with the seed chosen for it.
class IGeneratorWrapper {
public:
    virtual ~IGeneratorWrapper() = default;

    // Whether a new game of this type is built by the seeded generator
    // rather than the legacy one.
    virtual bool UseSeededGenerator(Gameplay::GameType type) = 0;

    // `forcedSeed` (a stored stage seed) wins when it is valid; otherwise the
    // seed sources or a fresh seed; with no seed the balance's counts.
    virtual std::pair<GeneratorParameters, SeedInfo>
    GetParameters(Gameplay::GameType gameType, const GameSettings& settings, int stage, int width,
                  const std::optional<Gameplay::BitArray>& mask, const SeedInfo& forcedSeed) = 0;
};

} // namespace Corvane::Tallyrun::Generators
