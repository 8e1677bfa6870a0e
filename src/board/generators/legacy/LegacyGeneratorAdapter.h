#pragma once

#include "base/Random.h"
#include "board/generators/IGenerator.h"
#include "board/generators/legacy/Generator.h"

#include <memory>

namespace Corvane::Tallyrun::Generators::Legacy {

// The legacy generator behind the start-board interface: Width, Count and
// Pairs are used; Seed, Mask and MaxAttempts are not.
//
// LastGenerationHadErrors is set when the board it returned has an empty
// cell (0) or lacks one of the digits 1 to 9; such a board is still
// returned, and its zeros become placeholders on the board.
class LegacyGeneratorAdapter final : public IGenerator {
public:
    LegacyGeneratorAdapter() = default;
    // Every draw from `random` (tests replay runs with it).
    explicit LegacyGeneratorAdapter(std::shared_ptr<Base::Random> random) : _legacyGen(std::move(random)) {}

    std::vector<std::int32_t> GeneratePreset(const GeneratorParameters& parameters) override;
    bool LastGenerationHadErrors() const override { return _lastGenerationHadErrors; }

private:
    Generator _legacyGen;
    bool _lastGenerationHadErrors = false;
};

} // namespace Corvane::Tallyrun::Generators::Legacy
