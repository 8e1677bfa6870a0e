/*
 * Holds the flat saved form of one board cell and the traits that list its four fields for
 * storage; BoardDataConverter fills it from a live cell and reads it back.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::Data {

// One cell of the saved board record: 7 bytes of content.
struct BoardCellDataBinary {
    // Four bytes here and one for each member below make up the seven.
    std::uint32_t Id = 0;
    // 0 for a placeholder.
    std::uint8_t Number = 0;
    // BoardDataConverter fills the members by position, so their order here must match its
    // initializer list.
    bool IsClosed = false;
    std::uint8_t Generation = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::Data

template <>
struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::Data::BoardCellDataBinary> {
    using Record = Corvane::Tallyrun::Gameplay::Data::BoardCellDataBinary;
    static constexpr std::string_view Name = "BoardCellDataBinary";
    static constexpr std::uint8_t ClassId = 32;
    static constexpr auto Fields = FieldList(Field(1, &Record::Id), Field(2, &Record::Number),
                                             Field(3, &Record::IsClosed), Field(4, &Record::Generation));
};
