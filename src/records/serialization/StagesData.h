#pragma once

#include "storage/serialization/List.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::GameData {

// Where a stage's start board came from. A stored description without
// PatternWeight reads 1.0.
struct StageProfileData {
    std::string Seed;
    std::string SeedSource;
    std::uint16_t SeedStage{};
    std::string PatternString;
    std::string PatternName;
    std::string PatternSource;
    float PatternWeight = 1.0f;

    friend bool operator==(const StageProfileData&, const StageProfileData&) = default;
};

// The stages of one game, saved under the game's key ending "_stages.bin".
struct StagesData {
    Serialization::List<StageProfileData> Stages;

    friend bool operator==(const StagesData&, const StagesData&) = default;
};

} // namespace Corvane::Tallyrun::GameData

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::GameData::StageProfileData> {
    using Record = Corvane::Tallyrun::GameData::StageProfileData;
    static constexpr std::string_view Name = "StageProfileData";
    static constexpr std::uint8_t ClassId = 23;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Seed), Field(2, &Record::SeedSource), Field(3, &Record::SeedStage),
                  Field(4, &Record::PatternString), Field(5, &Record::PatternName),
                  Field(6, &Record::PatternSource), Field(7, &Record::PatternWeight));
};

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::GameData::StagesData> {
    using Record = Corvane::Tallyrun::GameData::StagesData;
    static constexpr std::string_view Name = "StagesData";
    static constexpr std::uint8_t ClassId = 22;
    static constexpr auto Fields = FieldList(Field(1, &Record::Stages));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::GameData::StagesData> : Container<22> {};
