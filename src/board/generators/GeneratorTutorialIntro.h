#pragma once

#include "board/generators/IGenerator.h"

namespace Corvane::Tallyrun::Generators {

// The fixed board of the intro tutorial, whatever the parameters: 15 numbers
// that the tutorial lays out five wide.
class GeneratorTutorialIntro final : public IGenerator {
public:
    std::vector<std::int32_t> GeneratePreset(const GeneratorParameters& parameters) override;
    bool LastGenerationHadErrors() const override { return false; }
};

} // namespace Corvane::Tallyrun::Generators
