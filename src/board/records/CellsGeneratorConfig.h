/*
 * Wraps a list of add-step definitions as a storable record whose single field is that list.
 */
#pragma once

#include "board/records/CellsGeneratorConfigDefinition.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay {

// The add-step configurations: only their count reaches storage, as the
// definitions store no field.
struct CellsGeneratorConfig {
    Serialization::List<CellsGeneratorConfigDefinition> Data;

    // The definitions compare members that storage drops, so a configuration with filled batch
    // lists differs from its own reloaded copy.
    friend bool operator==(const CellsGeneratorConfig&, const CellsGeneratorConfig&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Gameplay::CellsGeneratorConfig> {
    using Record = Corvane::Tallyrun::Gameplay::CellsGeneratorConfig;
    static constexpr std::string_view Name = "CellsGeneratorConfig";
    // The same number must stand in the Container base below, just as BoardDataBinary uses 31 in
    // both places.
    static constexpr std::uint8_t ClassId = 44;
    static constexpr auto Fields = FieldList(Field(1, &Record::Data));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Gameplay::CellsGeneratorConfig>
    : Container<44> {};
