/*
 * Describes the saved stages of one game as a list of stage records, stored under index 1.
 */
#pragma once

#include "records/api/StageProfileData.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Data {

// The stages of one game, saved under the game's key ending "_stages.bin".
struct StagesData {
    // The element type comes from the records API header, so a change to StageProfileData also
    // changes what this record holds and how two of them compare.
    Serialization::List<StageProfileData> Stages;

    friend bool operator==(const StagesData&, const StagesData&) = default;
};

} // namespace Corvane::Tallyrun::Data

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Data::StagesData> {
    using Record = Corvane::Tallyrun::Data::StagesData;
    static constexpr std::string_view Name = "StagesData";
    static constexpr std::uint8_t ClassId = 22;
    static constexpr auto Fields = FieldList(Field(1, &Record::Stages));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Data::StagesData> : Container<22> {};
