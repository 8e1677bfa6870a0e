#pragma once

#include "events/water_sort/records/ClassId.h"
#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// One event's progress: the saved file "progresses/<event id>".
struct WaterSortEventDataModel {
    std::uint32_t Onboarding = 0; // onboarding step reached
    std::uint32_t Currency = 0;   // moves available
    std::uint32_t CurrentStage = 1;
    std::uint32_t CurrentSequenceIndex = 0; // equals the number of completed sequence levels
    // Never null in a record that is to be written: writing a null one fails whole.
    std::shared_ptr<WaterSortEventLevelProgressDataModel> Progress =
        std::make_shared<WaterSortEventLevelProgressDataModel>();
    // The earlier level replayed when the sequence's own is missing; -1 after every completed level.
    std::int32_t RandomSequenceIndex = 0;
    std::uint32_t CurrencyEarnedTotal = 0;
    std::uint32_t CurrencySpent = 0; // on the level in play
    std::uint32_t CurrencySpentTotal = 0;
    std::uint32_t Time1S = 0;   // seconds played on the level in play
    std::uint32_t Shuffles = 0; // on the level in play
};

} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::WaterSort::WaterSortEventDataModel> {
    using Record = Tallyrun::Events::WaterSort::WaterSortEventDataModel;
    static constexpr std::string_view Name = "WaterSortEventDataModel";
    static constexpr std::uint8_t ClassId = Tallyrun::Events::WaterSort::ClassId::EventData;
    static constexpr bool ClassIdsAmongTypeCodes = true;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Onboarding), Field(2, &Record::Currency), Field(3, &Record::CurrentStage),
                  Field(4, &Record::CurrentSequenceIndex), Field(5, &Record::Progress),
                  Field(6, &Record::RandomSequenceIndex), Field(7, &Record::CurrencyEarnedTotal),
                  Field(8, &Record::CurrencySpent), Field(9, &Record::CurrencySpentTotal),
                  Field(10, &Record::Time1S), Field(11, &Record::Shuffles));
};

template <>
struct ContainerTraits<Tallyrun::Events::WaterSort::WaterSortEventDataModel>
    : Container<Tallyrun::Events::WaterSort::ClassId::EventDataContainer, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
