/*
 * Describes the downloaded seed sequences as an array of string arrays, stored whole under index
 * 1.
 */
#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds::Data {

// The seed sequences of the downloaded resource "seeds_sequence".
struct SeedsSequenceConfig {
    // The outer array holds the sequences and each inner one the strings of a sequence. The type
    // sets no common length, so code that walks it should take the length from each inner array.
    Serialization::Array<Serialization::Array<std::string>> Sequences;

    friend bool operator==(const SeedsSequenceConfig&, const SeedsSequenceConfig&) = default;
};

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds::Data

template <>
struct Corvane::Serialization::RecordTraits<
    Corvane::Tallyrun::Gameplay::SmartSeeds::Data::SeedsSequenceConfig> {
    using Record = Corvane::Tallyrun::Gameplay::SmartSeeds::Data::SeedsSequenceConfig;
    static constexpr std::string_view Name = "SeedsSequenceConfig";
    static constexpr std::uint8_t ClassId = 29;
    static constexpr auto Fields = FieldList(Field(1, &Record::Sequences));
};

template <>
struct Corvane::Serialization::ContainerTraits<
    Corvane::Tallyrun::Gameplay::SmartSeeds::Data::SeedsSequenceConfig> : Container<29> {};
