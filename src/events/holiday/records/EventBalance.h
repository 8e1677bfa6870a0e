#pragma once

#include "events/holiday/records/EventPersistantData.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// The event-wide modes of a balance, the resource "balance" of a Levels package.
namespace Corvane::Tallyrun::Events::Preparation {

// Default: finished by time or by a win; any other value: by time only.
enum class FinishEventMode : std::uint8_t { Default = 0, ByTime = 1 };

struct EventBalance {
    LevelsMode levelsMode = LevelsMode::Default;
    FinishEventMode finishEventMode = FinishEventMode::Default;

    friend bool operator==(const EventBalance&, const EventBalance&) = default;
};

} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Preparation::EventBalance> {
    using Record = Tallyrun::Events::Preparation::EventBalance;
    static constexpr std::string_view Name = "EventBalance";
    static constexpr std::uint8_t ClassId = 10;
    static constexpr auto Fields =
        FieldList(Field(2, &Record::levelsMode), Field(3, &Record::finishEventMode));
};

template <>
struct ContainerTraits<Tallyrun::Events::Preparation::EventBalance>
    : Container<10, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
