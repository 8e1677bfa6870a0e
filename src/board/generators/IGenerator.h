#pragma once

#include "board/generators/GeneratorParameters.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Generators {

// Makes the start numbers of a new field.
class IGenerator {
public:
    virtual ~IGenerator() = default;

    // The numbers in reading order: 1 to 9 for an open cell, 0 for a cell
    // outside the mask (the board holds it as a placeholder). Never empty
    // unless the parameters ask for no cell.
    virtual std::vector<std::int32_t> GeneratePreset(const GeneratorParameters& parameters) = 0;
    // Whether the last GeneratePreset could not build a proper board and
    // returned a fallback.
    virtual bool LastGenerationHadErrors() const = 0;
};

} // namespace Corvane::Tallyrun::Generators
