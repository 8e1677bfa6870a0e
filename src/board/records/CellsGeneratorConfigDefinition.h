#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// One add-step configuration per generator type, by stage and by add step.
// It is stored with no field at all: its members never reach storage, and
// nothing reads them; the add step takes no configuration from here.
struct CellsGeneratorConfigDefinition {
    std::uint8_t Type = 0;
    std::vector<std::vector<bool>> PreserveLastBatchPerStagePerPlus;
    std::vector<std::vector<std::int32_t>> BatchPerStagePerPlus;
    std::vector<std::vector<std::int32_t>> BatchSizePerStagePerPlus;

    friend bool operator==(const CellsGeneratorConfigDefinition&,
                           const CellsGeneratorConfigDefinition&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::CellsGeneratorConfigDefinition> {
    static constexpr std::string_view Name = "CellsGeneratorConfigDefinition";
    static constexpr std::uint8_t ClassId = 46;
    static constexpr auto Fields = FieldList();
};
