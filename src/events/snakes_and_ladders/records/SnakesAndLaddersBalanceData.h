#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The balance file of an event's levels package ("snl_balance" and its
// variants): the board, the dice economy, movers, reward cells, numbers per
// player segment and the predetermined dice sequences. Empty collections
// are written like missing ones and read back empty, so in memory one value
// stands for both.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using Serialization::Array;
using Serialization::Bytes;
using Serialization::Dictionary;
using Serialization::List;

enum class SnakesAndLaddersMoverType : std::uint8_t { Portal = 0, Rope = 1 };
enum class SnakesAndLaddersRewardMode : std::uint8_t { Algorithm = 0, Balance = 1 };
enum class SnakesAndLaddersRewardedMode : std::uint8_t { Disabled = 0, Enabled = 1 };
enum class SnakesAndLaddersRollsPatternMode : std::uint8_t { Disabled = 0, Enabled = 1 };
// WithDelay: opponents start when the player first sees the event.
enum class SnakesAndLaddersBotMoves : std::uint8_t { Default = 0, WithDelay = 1 };
// A board reward outside the framework's reward types.
enum class SnakesAndLaddersCustomRewardType : std::uint8_t { Dices = 100 };

// Enumerations are stored as read: a file may hold values outside them,
// which the rules report.
struct SnakesAndLaddersEventBalanceBoardMeta {
    std::uint16_t BoardSize = 0; // the last cell; a move reaching it finishes the race
    std::uint8_t LineSize = 0;
    std::uint8_t Enemies = 0;
    std::uint32_t InitialDices = 0;
    std::uint32_t MedianDices = 0;
    std::uint32_t FinishMultiplierPercent = 0;
    SnakesAndLaddersRewardMode RewardMode = SnakesAndLaddersRewardMode::Algorithm;
    SnakesAndLaddersRewardedMode RewardedMode = SnakesAndLaddersRewardedMode::Disabled;
    SnakesAndLaddersRollsPatternMode RollsPattern = SnakesAndLaddersRollsPatternMode::Disabled;
    SnakesAndLaddersBotMoves BotMoves = SnakesAndLaddersBotMoves::Default;
};

// A rope carries a piece up (To above From), a portal down.
struct SnakesAndLaddersEventBoardMover {
    SnakesAndLaddersMoverType MoverType = SnakesAndLaddersMoverType::Portal;
    std::uint16_t From = 0;
    std::uint16_t To = 0;
    bool operator==(const SnakesAndLaddersEventBoardMover&) const = default;
};

struct SnakesAndLaddersEventReward {
    std::uint16_t Cell = 0;
    // SnakesAndLaddersCustomRewardType::Dices, else the framework's EventsRewardType.
    std::uint8_t RewardType = 0;
    std::uint32_t Amount = 0;
    bool operator==(const SnakesAndLaddersEventReward&) const = default;
};

struct SnakesAndLaddersEventSegment {
    std::uint8_t SegmentId = 0;
    std::uint16_t MedianFinishes = 0;
    std::uint16_t ExtraFinishRewardFrom = 0;
    std::uint16_t ExtraFinishRewardTo = 0; // inclusive
    std::uint16_t Rewarded = 0;
    Dictionary<std::int32_t, std::uint16_t> RewardsForDifficulty;
    bool operator==(const SnakesAndLaddersEventSegment&) const = default;
};

// PatternId 0 stands for no pattern.
struct SnakesAndLaddersEventRollsPattern {
    std::uint32_t PatternId = 0;
    std::uint8_t Group = 0;
    std::uint32_t GameIndex = 0;
    Bytes DiceRolls; // 1 to 6 each in a valid file
    bool operator==(const SnakesAndLaddersEventRollsPattern&) const = default;
};

struct SnakesAndLaddersEventBalanceData {
    std::shared_ptr<SnakesAndLaddersEventBalanceBoardMeta> Meta; // null: writing throws
    Array<SnakesAndLaddersEventBoardMover> Movers;
    Array<SnakesAndLaddersEventReward> Rewards;
    Array<SnakesAndLaddersEventSegment> Segments;
    Array<SnakesAndLaddersEventRollsPattern> RollsPatterns;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceData> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceData;
    static constexpr std::string_view Name = "SnakesAndLaddersEventBalanceData";
    static constexpr std::uint8_t ClassId = 1;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Meta), Field(2, &Record::Movers), Field(3, &Record::Rewards),
                  Field(4, &Record::Segments), Field(5, &Record::RollsPatterns));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceBoardMeta> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceBoardMeta;
    static constexpr std::string_view Name = "SnakesAndLaddersEventBalanceBoardMeta";
    static constexpr std::uint8_t ClassId = 2;
    static constexpr auto Fields = FieldList(
        Field(1, &Record::BoardSize), Field(2, &Record::LineSize), Field(3, &Record::Enemies),
        Field(4, &Record::InitialDices), Field(5, &Record::MedianDices),
        Field(6, &Record::FinishMultiplierPercent), Field(7, &Record::RewardMode),
        Field(8, &Record::RewardedMode), Field(9, &Record::RollsPattern), Field(10, &Record::BotMoves));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBoardMover> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBoardMover;
    static constexpr std::string_view Name = "SnakesAndLaddersEventBoardMover";
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::MoverType), Field(2, &Record::From), Field(3, &Record::To));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventReward> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventReward;
    static constexpr std::string_view Name = "SnakesAndLaddersEventReward";
    static constexpr std::uint8_t ClassId = 4;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::Cell), Field(2, &Record::RewardType), Field(3, &Record::Amount));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventSegment> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventSegment;
    static constexpr std::string_view Name = "SnakesAndLaddersEventSegment";
    static constexpr std::uint8_t ClassId = 5;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::SegmentId), Field(2, &Record::MedianFinishes),
                  Field(3, &Record::ExtraFinishRewardFrom), Field(4, &Record::ExtraFinishRewardTo),
                  Field(5, &Record::Rewarded), Field(6, &Record::RewardsForDifficulty));
};

template <> struct RecordTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventRollsPattern> {
    using Record = Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventRollsPattern;
    static constexpr std::string_view Name = "SnakesAndLaddersEventRollsPattern";
    static constexpr std::uint8_t ClassId = 6;
    static constexpr auto Fields = FieldList(Field(1, &Record::PatternId), Field(2, &Record::Group),
                                             Field(3, &Record::GameIndex), Field(4, &Record::DiceRolls));
};

template <>
struct ContainerTraits<Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventBalanceData>
    : Container<1, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
