#pragma once

#include "board/generators/GeneratorParameters.h"
#include "board/generators/SeedInfo.h"
#include "board/model/BitArray.h"
#include "records/balance/GameSettings.h"
#include "session/types/GameType.h"

#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Generators {

// Decides the generator parameters of every new field: from the first seed
// source with a valid seed text, else from the balance with a fresh seed.
class IGeneratorWrapper {
public:
    virtual ~IGeneratorWrapper() = default;

    // Whether the game type builds its fields with the seeded generator
    // (rather than the legacy one). True while a seed waits for the next field.
    virtual bool UseSeededGenerator(Gameplay::GameType type) = 0;
    // `stage`: fields cleared so far in the game; `mask`: the field's start
    // pattern or none; `seedInfoForced`: a seed the caller wants used, or the
    // empty SeedInfo. The SeedInfo returned is what the stage record keeps.
    virtual std::pair<GeneratorParameters, SeedInfo>
    GetParameters(Gameplay::GameType type, const GameSettings& gameSettings, int stage, int width,
                  const std::optional<Gameplay::BitArray>& mask, const SeedInfo& seedInfoForced) = 0;
};

} // namespace Corvane::Tallyrun::Generators
