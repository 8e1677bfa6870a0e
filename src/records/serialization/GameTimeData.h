/*
 * Describes the saved play times of one game: a plain struct of second counts that start at 0, and
 * beside it the traits that tell the serializer the record's name, its class id and which index
 * each member is stored under.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::GameData {

// The play times of one game in whole seconds, saved under the game's key ending
// "_time.bin".
struct GameTimeData {
    std::int32_t LevelTime{};
    std::int32_t LevelTimeClear{};
    std::int32_t LevelTimeAdd{};
    std::int32_t LevelTimeAction{};
    std::int32_t LevelTimeOnBoard{};
    std::int32_t TimeOnMatch{};

    friend bool operator==(const GameTimeData&, const GameTimeData&) = default;
};

} // namespace Corvane::Tallyrun::GameData

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::GameData::GameTimeData> {
    using Record = Corvane::Tallyrun::GameData::GameTimeData;
    static constexpr std::string_view Name = "GameTimeData";
    static constexpr std::uint8_t ClassId = 8;
    // The index ties a saved number to its member: if 2 and 3 changed places, a saved
    // LevelTimeClear would load as LevelTimeAdd.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::LevelTime), Field(2, &Record::LevelTimeClear),
                  Field(3, &Record::LevelTimeAdd), Field(4, &Record::LevelTimeAction),
                  Field(5, &Record::LevelTimeOnBoard), Field(6, &Record::TimeOnMatch));
};

// Uses the same number as ClassId above.
template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::GameData::GameTimeData> : Container<8> {};
