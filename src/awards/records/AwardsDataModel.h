#pragma once

#include "awards/records/ActiveOptions.h"
#include "awards/records/AwardChallengeModel.h"
#include "awards/records/AwardEventModel.h"
#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Awards::DataModels {

// The module's saved state ("ModuleData"), owned by AwardsDataManager.
// Award ids are unique within each list: every path that adds one looks
// for the id first. A null element is written as a default award.
struct AwardsDataModel {
    // "" before any migration, "1.6.0" after the first step, "2.2.0" once current.
    std::string VersionStr;
    ActiveOptions OptionsField = ActiveOptions::None;
    // Copied from the legacy record; not otherwise used.
    bool IsChallengesMigrated = false;
    bool IsEventsMigrated = false;
    bool IsDataMigratedFromLegacy = false;
    // Legacy awards were mapped to catalog ids, or there were none.
    bool IsDataMigratedToAwardsApi = false;
    // The last unwatched total that was announced.
    std::int32_t TotalUnwatched = 0;
    // In claim order.
    Serialization::List<std::shared_ptr<AwardChallengeModel>> ChallengeModels;
    Serialization::List<std::shared_ptr<AwardEventModel>> EventModels;
};

} // namespace Corvane::Awards::DataModels

namespace Corvane::Serialization {

template <> struct RecordTraits<Awards::DataModels::AwardsDataModel> {
    using M = Awards::DataModels::AwardsDataModel;
    static constexpr std::string_view Name = "AwardsDataModel";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields =
        FieldList(Field(1, &M::VersionStr), Field(2, &M::OptionsField), Field(3, &M::IsChallengesMigrated),
                  Field(4, &M::IsEventsMigrated), Field(5, &M::IsDataMigratedFromLegacy),
                  Field(6, &M::IsDataMigratedToAwardsApi), Field(7, &M::TotalUnwatched),
                  Field(8, &M::ChallengeModels), Field(9, &M::EventModels));
};
template <>
struct ContainerTraits<Awards::DataModels::AwardsDataModel> : Container<10, RecordProfile::ObjectForm> {};

} // namespace Corvane::Serialization
