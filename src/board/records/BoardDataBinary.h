#pragma once

#include "board/records/BoardCellDataBinary.h"
#include "storage/serialization/Array.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::Data {

// The saved board of a game in progress. Unlike the board format it keeps
// every cell's generation and the board's CellGeneration; like it, it keeps
// no rules. A stored file may hold null cells; they are skipped on load.
struct BoardDataBinary {
    Serialization::List<std::shared_ptr<BoardCellDataBinary>> Cells;
    std::int32_t Width = 0;
    // One bool per pattern bit; empty when the board has no pattern (the
    // record format stores an empty array and a missing one alike).
    Serialization::Array<bool> Pattern;
    std::uint32_t NextCellId = 0;
    std::uint8_t NextPatternIdx = 0;
    std::uint8_t CellGeneration = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::Data

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::Data::BoardDataBinary> {
    using Record = Corvane::Tallyrun::Gameplay::Data::BoardDataBinary;
    static constexpr std::string_view Name = "BoardDataBinary";
    static constexpr std::uint8_t ClassId = 31;
    static constexpr auto Fields = FieldList(
        Field(1, &Record::Cells), Field(2, &Record::Width), Field(3, &Record::Pattern),
        Field(4, &Record::NextCellId), Field(5, &Record::NextPatternIdx), Field(6, &Record::CellGeneration));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Gameplay::Data::BoardDataBinary>
    : Container<31> {};
