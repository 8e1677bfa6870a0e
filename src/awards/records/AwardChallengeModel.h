#pragma once

#include "awards/records/AwardModelProperties.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Awards::DataModels {

// A cup: one month of the daily challenge, days done against days needed.
// Done once Accepted with CurrentValue == RequiredValue; a done cup never
// changes its values again.
class AwardChallengeModel final : public AwardModelProperties {
public:
    std::int32_t RequiredValue = 0;
    std::int32_t CurrentValue = 0;

    bool IsDone() const { return AwardStateField == AwardState::Accepted && RequiredValue == CurrentValue; }
};

} // namespace Corvane::Awards::DataModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::DataModels::AwardChallengeModel> {
    using M = Awards::DataModels::AwardChallengeModel;
    static constexpr std::string_view Name = "AwardChallengeModel";
    static constexpr std::uint8_t ClassId = 20;
    static constexpr auto Fields =
        FieldList(Field(1, &M::AwardIdField), Field(2, &M::AwardTypeField), Field(3, &M::AwardStateField),
                  Field(4, &M::ReceivedTimestampField), Field(5, &M::IsWatchedField),
                  Field(6, &M::IsSyncRequiredField), Field(7, &M::RequiredValue), Field(8, &M::CurrentValue));
};

} // namespace Corvane::Serialization
