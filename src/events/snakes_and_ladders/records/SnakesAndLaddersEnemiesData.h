/*
 * Describes simulated opponents as three independent lists: how strong they are, how long they
 * pause between throws and at which hours they play. Nothing in these records links a difficulty
 * to a pattern, so the pairing is up to the code that builds the opponents. Units and range ends
 * differ between the types, so values cannot be moved from one to another unconverted. The traits
 * at the end give the storage layout.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

// The opponents file of an event's levels package ("snl_enemies" and its
// variants): the strengths and timing patterns the simulated opponents are
// built from.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using Serialization::Array;

struct SnakesAndLaddersEventEnemyDifficulty {
    std::uint8_t DifficultyId = 0;
    // With a reference count of 50 dice, 80 stands for 40 throws. The type allows values over 100,
    // up to 255, for an opponent that throws more than the reference.
    std::uint8_t DicesPercent = 0; // session throws, in percent of the reference dice count
    std::uint8_t StartThrowDices = 0;
    // Minutes, unlike the throw delays, which are in seconds. As the end is inclusive, equal
    // values still name one valid minute: 10 to 10 means minute 10.
    std::uint32_t StartThrowFrom = 0; // minutes after the event start
    std::uint32_t StartThrowTo = 0;   // inclusive
};

// The pause between two throws: DelayFrom when both are equal, else drawn
// from DelayFrom up to but not including DelayTo (seconds).
struct SnakesAndLaddersEventEnemyPatternThrow {
    std::uint8_t PatternId = 0;
    // From 30 to 60 gives whole seconds 30 to 59. Equal values need their own case, because a
    // range from 30 up to but not including 30 would be empty.
    std::uint32_t DelayFrom = 0;
    std::uint32_t DelayTo = 0;
};

// Local hours; ToHour 24 is the end of the day.
struct SnakesAndLaddersEventEnemyPatternSessionPeriod {
    // A period from 20 to 24 covers the last four hours of the day. The type itself does not limit
    // the hours, so a file can hold larger numbers.
    std::uint8_t FromHour = 0;
    std::uint8_t ToHour = 0;
};

struct SnakesAndLaddersEventEnemyPatternSession {
    // Numbers the session patterns only; the throw patterns have their own PatternId in a separate
    // list, so equal ids do not mean a match.
    std::uint8_t PatternId = 0;
    Array<SnakesAndLaddersEventEnemyPatternSessionPeriod> Sessions;
};

// The root record of the file. All three lists start empty, so readers must allow for having
// nothing to choose from.
struct SnakesAndLaddersEventBalanceEnemiesData {
    Array<SnakesAndLaddersEventEnemyDifficulty> Difficulties;
    Array<SnakesAndLaddersEventEnemyPatternThrow> PatternsThrow;
    Array<SnakesAndLaddersEventEnemyPatternSession> PatternsSession;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

namespace Corvane::Serialization {

// Class ids 10 to 14 stay clear of the balance records' 1 to 6 and the saved records' 20 to 23 and
// 30.
template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceEnemiesData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceEnemiesData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventBalanceEnemiesData";
    static constexpr std::uint8_t ClassId = 10;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Difficulties), Field(2, &Record::PatternsThrow),
                  Field(3, &Record::PatternsSession));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyDifficulty> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyDifficulty;
    static constexpr std::string_view Name = "SnakesAndLaddersEventEnemyDifficulty";
    static constexpr std::uint8_t ClassId = 11;
    static constexpr auto Fields = FieldList(
        Field(1, &Record::DifficultyId), Field(2, &Record::DicesPercent), Field(3, &Record::StartThrowDices),
        Field(4, &Record::StartThrowFrom), Field(5, &Record::StartThrowTo));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyPatternThrow> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyPatternThrow;
    static constexpr std::string_view Name = "SnakesAndLaddersEventEnemyPatternThrow";
    static constexpr std::uint8_t ClassId = 12;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::PatternId), Field(2, &Record::DelayFrom), Field(3, &Record::DelayTo));
};

template <>
struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyPatternSession> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyPatternSession;
    static constexpr std::string_view Name = "SnakesAndLaddersEventEnemyPatternSession";
    static constexpr std::uint8_t ClassId = 13;
    static constexpr auto Fields = FieldList(Field(1, &Record::PatternId), Field(2, &Record::Sessions));
};

// Periods appear only inside a session pattern's Sessions, yet they need traits of their own as a
// separate record type.
template <>
struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyPatternSessionPeriod> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyPatternSessionPeriod;
    static constexpr std::string_view Name = "SnakesAndLaddersEventEnemyPatternSessionPeriod";
    static constexpr std::uint8_t ClassId = 14;
    static constexpr auto Fields = FieldList(Field(1, &Record::FromHour), Field(2, &Record::ToHour));
};

// Container 2 sits between the balance's 1 and the saved records' 3 and 4; a new top-level record
// needs a number of its own.
template <>
struct ContainerTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceEnemiesData>
    : Container<2, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
