#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// The restarts file of an event's levels package ("snl_restarts"): whether a
// finished event may start again, and which balance variant a restarted
// event of a given length in days reads (variant 0: the unsuffixed files).
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersEventBalanceRestartsData {
    bool IsReccuring = false; // the stored byte means true only when it is 1
    std::uint32_t RestartsCount = 0;
    std::uint32_t MinRestartDuration = 0; // hours of event time that must remain
    Serialization::Dictionary<std::uint32_t, std::uint32_t> RestartVariantsTable; // days to variant
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

namespace Corvane::Serialization {

template <>
struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceRestartsData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceRestartsData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventBalanceRestartsData";
    static constexpr std::uint8_t ClassId = 50;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::IsReccuring), Field(2, &Record::RestartsCount),
                  Field(3, &Record::MinRestartDuration), Field(4, &Record::RestartVariantsTable));
};

template <>
struct ContainerTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceRestartsData>
    : Container<6, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
