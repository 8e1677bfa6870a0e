#pragma once

#include "awards/records/AwardModelProperties.h"
#include "storage/serialization/Dictionary.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Awards::DataModels {

// Additional parameters of a trophy: key 1 the crown (a MedalSubType),
// key 2 the rank; other keys pass through.
using AdditionalParamsMap = Serialization::Dictionary<std::uint16_t, std::uint32_t>;

// A trophy, won at once when an event or a tournament grants it.
class AwardEventModel final : public AwardModelProperties {
public:
    // Empty and absent are one on the wire (count 0).
    AdditionalParamsMap AdditionalParams;
};

} // namespace Corvane::Awards::DataModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::DataModels::AwardEventModel> {
    using M = Awards::DataModels::AwardEventModel;
    static constexpr std::string_view Name = "AwardEventModel";
    static constexpr std::uint8_t ClassId = 21;
    static constexpr auto Fields =
        FieldList(Field(1, &M::AwardIdField), Field(2, &M::AwardTypeField), Field(3, &M::AwardStateField),
                  Field(4, &M::ReceivedTimestampField), Field(5, &M::IsWatchedField),
                  Field(6, &M::IsSyncRequiredField), Field(7, &M::AdditionalParams));
};

} // namespace Corvane::Serialization
