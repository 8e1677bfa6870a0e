#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Data {

// The seed and start pattern one stage of a game was generated from, so a
// restart rebuilds the same board. Empty texts are missing ones; a stored
// description without PatternWeight reads 1.0.
struct StageProfileData {
    std::string Seed;
    std::string SeedSource;
    std::uint16_t SeedStage = 0;
    std::string PatternString;
    std::string PatternName;
    std::string PatternSource;
    float PatternWeight = 1.0f;

    friend bool operator==(const StageProfileData&, const StageProfileData&) = default;
};

} // namespace Corvane::Tallyrun::Data

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Data::StageProfileData> {
    using Record = Corvane::Tallyrun::Data::StageProfileData;
    static constexpr std::string_view Name = "StageProfileData";
    static constexpr std::uint8_t ClassId = 23;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Seed), Field(2, &Record::SeedSource), Field(3, &Record::SeedStage),
                  Field(4, &Record::PatternString), Field(5, &Record::PatternName),
                  Field(6, &Record::PatternSource), Field(7, &Record::PatternWeight));
};
