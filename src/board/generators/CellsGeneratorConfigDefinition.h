#pragma once

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// One add-step configuration per generator type, by stage and by add step.
// Record 46 of the record format, stored with no field at all: its members
// never reach storage, and nothing reads them; the add step takes no
// configuration from here.
struct CellsGeneratorConfigDefinition {
    static constexpr int RecordId = 46;

    std::uint8_t Type = 0;
    std::vector<std::vector<bool>> PreserveLastBatchPerStagePerPlus;
    std::vector<std::vector<std::int32_t>> BatchPerStagePerPlus;
    std::vector<std::vector<std::int32_t>> BatchSizePerStagePerPlus;

    friend bool operator==(const CellsGeneratorConfigDefinition&,
                           const CellsGeneratorConfigDefinition&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay
