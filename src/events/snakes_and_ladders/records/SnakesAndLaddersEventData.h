#pragma once

#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

// One event's saved record ("progresses/<event id>"): its board, the
// player's progress and dice economy, the simulated opponents and the dice
// pattern chosen at the start. Nested records are null only before the data
// provider fills them; writing a null one throws.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersEventBoardData {
    std::uint16_t BoardSize = 0;
    std::uint8_t LineSize = 0;
    std::uint32_t MedianDices = 0;
    Array<SnakesAndLaddersEventBoardMover> Movers;
    List<SnakesAndLaddersEventReward> AvailableRewards;    // a taken reward leaves the list
    Dictionary<std::uint8_t, Array<std::uint32_t>> Decors; // cells by decor kind
};

struct SnakesAndLaddersEventProgressData {
    std::uint32_t RequiredFinishes = 0;
    std::uint32_t AvailableDicesForReward = 0;
    std::uint16_t ExtraFinishRewardFrom = 0;
    std::uint16_t ExtraFinishRewardTo = 0;
    std::uint32_t CellPosition = 0;
    std::uint32_t Dices = 0;
    std::uint32_t CompletedThrows = 0; // stored, never set
    SnakesAndLaddersRewardMode RewardMode = SnakesAndLaddersRewardMode::Algorithm;
    SnakesAndLaddersRewardedMode RewardedMode = SnakesAndLaddersRewardedMode::Disabled;
    std::uint16_t Rewarded = 0;
    Dictionary<std::int32_t, std::uint16_t> RewardsForDifficulty;
    SnakesAndLaddersBotMoves BotMoves = SnakesAndLaddersBotMoves::Default;
    List<std::uint8_t> DiceRolls; // the pattern's dice not yet used
};

// A filler throw (DiceValue 0) stands for a throw after the opponent
// finished and holds only its Date.
struct SnakesAndLaddersEventEnemyThrowData {
    std::uint32_t Date = 0; // unix seconds, local clock
    std::uint8_t DiceValue = 0;
    std::uint32_t MiddlePosition = 0;
    std::uint32_t FinalPosition = 0;
    bool operator==(const SnakesAndLaddersEventEnemyThrowData&) const = default;
};

struct SnakesAndLaddersEventEnemyData {
    std::uint8_t EnemyId = 0;
    std::uint8_t DifficultyId = 0;
    std::uint8_t ThrowPatternId = 0;
    std::uint8_t SessionPatternId = 0;
    List<SnakesAndLaddersEventEnemyThrowData> Throws; // not yet made, in date order
    std::uint32_t CellPosition = 0;
    std::uint32_t FinishDate = 0; // 0 when no throw reaches the last cell
    std::uint32_t TotalThrows = 0;
    std::uint32_t StartThrows = 0;
};

struct SnakesAndLaddersEventData {
    std::uint32_t Onboarding = 0; // general step in the low 16 bits, tutorial step in the high
    std::shared_ptr<SnakesAndLaddersEventBoardData> Board;
    std::shared_ptr<SnakesAndLaddersEventProgressData> Progress;
    Array<SnakesAndLaddersEventEnemyData> Enemies;
    std::shared_ptr<SnakesAndLaddersEventRollsPattern> RollsPattern; // id 0 and no rolls: none chosen
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventData";
    static constexpr std::uint8_t ClassId = 40;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Onboarding), Field(2, &Record::Board), Field(3, &Record::Progress),
                  Field(4, &Record::Enemies), Field(5, &Record::RollsPattern));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBoardData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBoardData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventBoardData";
    static constexpr std::uint8_t ClassId = 41;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::BoardSize), Field(2, &Record::LineSize), Field(3, &Record::MedianDices),
                  Field(4, &Record::Movers), Field(5, &Record::AvailableRewards), Field(6, &Record::Decors));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventProgressData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventProgressData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventProgressData";
    static constexpr std::uint8_t ClassId = 42;
    static constexpr auto Fields = FieldList(
        Field(1, &Record::RequiredFinishes), Field(2, &Record::AvailableDicesForReward),
        Field(3, &Record::ExtraFinishRewardFrom), Field(4, &Record::ExtraFinishRewardTo),
        Field(5, &Record::CellPosition), Field(6, &Record::Dices), Field(7, &Record::CompletedThrows),
        Field(8, &Record::RewardMode), Field(9, &Record::RewardedMode), Field(10, &Record::Rewarded),
        Field(11, &Record::RewardsForDifficulty), Field(12, &Record::BotMoves),
        Field(13, &Record::DiceRolls));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventEnemyData";
    static constexpr std::uint8_t ClassId = 43;
    static constexpr auto Fields = FieldList(
        Field(1, &Record::EnemyId), Field(2, &Record::DifficultyId), Field(3, &Record::ThrowPatternId),
        Field(4, &Record::SessionPatternId), Field(5, &Record::Throws), Field(6, &Record::CellPosition),
        Field(7, &Record::FinishDate), Field(8, &Record::TotalThrows), Field(9, &Record::StartThrows));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyThrowData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventEnemyThrowData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventEnemyThrowData";
    static constexpr std::uint8_t ClassId = 44;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Date), Field(2, &Record::DiceValue), Field(3, &Record::MiddlePosition),
                  Field(4, &Record::FinalPosition));
};

template <>
struct ContainerTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventData>
    : Container<5, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
