#pragma once

#include "board/generators/CellsGeneratorConfigDefinition.h"

#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The add-step configurations. Record 44 of the record format with one
// stored field: 1 `Data`, a list of record 46.
struct CellsGeneratorConfig {
    static constexpr int RecordId = 44;

    std::vector<CellsGeneratorConfigDefinition> Data;

    friend bool operator==(const CellsGeneratorConfig&, const CellsGeneratorConfig&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
