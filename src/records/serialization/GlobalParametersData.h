/*
 * Describes the saved record of the shell's global counters, a single count starting at 0, with
 * the traits that store it under index 1.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun {

// The shell's global counters, saved under "save/global_parameters.bin".
struct GlobalParametersData {
    std::int32_t GamesCounter{};

    friend bool operator==(const GlobalParametersData&, const GlobalParametersData&) = default;
};

} // namespace Corvane::Tallyrun

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::GlobalParametersData> {
    using Record = Corvane::Tallyrun::GlobalParametersData;
    static constexpr std::string_view Name = "GlobalParametersData";
    static constexpr std::uint8_t ClassId = 16;
    // A second counter needs its own index here; a member left out of this list is not stored.
    static constexpr auto Fields = FieldList(Field(1, &Record::GamesCounter));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::GlobalParametersData> : Container<16> {};
