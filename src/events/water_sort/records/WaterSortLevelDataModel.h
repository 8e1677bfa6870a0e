/*
 * Holds a level as a levels package delivers it and maps it for the serializer. The struct is
 * plain data; RecordTraits pairs each member with a field number, and ContainerTraits gives the
 * record a container of its own, since a level is stored as a separate resource.
 */
#pragma once

#include "events/water_sort/records/ClassId.h"
#include "events/water_sort/records/WaterSortLevelFlaskDataModel.h"
#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// A levels package resource "Levels/Level{id}": a level's starting flasks.
struct WaterSortLevelDataModel {
    std::uint32_t Id = 0;
    std::uint32_t Difficulty = 0;
    std::uint32_t FlasksCount = 0;
    std::uint32_t FlasksCapacity = 0;                          // layers one flask holds
    Serialization::Array<WaterSortLevelFlaskDataModel> Flasks; // starting contents
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortLevelDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortLevelDataModel;
    static constexpr std::string_view Name = "WaterSortLevelDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::Level;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    // Numbers 1 to 5 pair with the same members as in WaterSortEventLevelProgressDataModel, which
    // adds 6 to 8 for the state of play. Renumbering a field here changes how stored levels are
    // read.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Id), Field(2, &Record::Difficulty), Field(3, &Record::FlasksCount),
                  Field(4, &Record::FlasksCapacity), Field(5, &Record::Flasks));
};

template <>
struct ContainerTraits<Tallyrun::Events::WaterSort::WaterSortLevelDataModel>
    : Container<Tallyrun::Events::WaterSort::ClassId::LevelContainer, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
