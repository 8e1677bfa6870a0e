/*
 * Gives the JSON code the member names of the event's records through one FieldNames
 * specialization per record type. Names are tied to fields by position, not by spelling, so each
 * list has to keep the order and length of its record's trait table. A nested record takes its
 * names from its own specialization, so a parent lists just the member that holds it.
 */
#pragma once

#include "events/framework/records/MasterConfigNames.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEnemiesData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersRestartsData.h"
#include "storage/serialization/RecordJson.h"

#include <array>

// The JSON member names of the board race's records, in trait-table order.
namespace Corvane::Serialization {

namespace Snl = Tallyrun::Events::SnakesAndLadders;

// Names the top level of the balance alone. What lies inside Meta or an entry of RollsPatterns is
// named by the specializations for those types.
template <> struct FieldNames<Snl::SnakesAndLaddersEventBalanceData> {
    static constexpr std::array Names = {"Meta", "Movers", "Rewards", "Segments", "RollsPatterns"};
};
// RollsPattern here is the mode that RunRace compares with Enabled, while RollsPatterns in the
// balance above is the list to choose from. RewardMode and RewardedMode are neighbours that differ
// by two letters, and swapping them would still compile.
template <> struct FieldNames<Snl::SnakesAndLaddersEventBalanceBoardMeta> {
    static constexpr std::array Names = {"BoardSize",    "LineSize",     "Enemies",
                                         "InitialDices", "MedianDices",  "FinishMultiplierPercent",
                                         "RewardMode",   "RewardedMode", "RollsPattern",
                                         "BotMoves"};
};
// From and To are the cells PrintBoard shows as "From -> To", so exchanging the two names would
// turn a mover round in the JSON.
template <> struct FieldNames<Snl::SnakesAndLaddersEventBoardMover> {
    static constexpr std::array Names = {"MoverType", "From", "To"};
};
// The same record describes the rewards still lying on a running board, so a renamed member
// changes the event data's JSON too.
template <> struct FieldNames<Snl::SnakesAndLaddersEventReward> {
    static constexpr std::array Names = {"Cell", "RewardType", "Amount"};
};
template <> struct FieldNames<Snl::SnakesAndLaddersEventSegment> {
    static constexpr std::array Names = {"SegmentId",           "MedianFinishes", "ExtraFinishRewardFrom",
                                         "ExtraFinishRewardTo", "Rewarded",       "RewardsForDifficulty"};
};
// DiceRolls holds one byte per roll, in the order the rolls are to be played.
template <> struct FieldNames<Snl::SnakesAndLaddersEventRollsPattern> {
    static constexpr std::array Names = {"PatternId", "Group", "GameIndex", "DiceRolls"};
};
template <> struct FieldNames<Snl::SnakesAndLaddersEventBalanceEnemiesData> {
    static constexpr std::array Names = {"Difficulties", "PatternsThrow", "PatternsSession"};
};
// StartThrowFrom and StartThrowTo are the two ends of one range, lower end first by name, and must
// stay in that order.
template <> struct FieldNames<Snl::SnakesAndLaddersEventEnemyDifficulty> {
    static constexpr std::array Names = {"DifficultyId", "DicesPercent", "StartThrowDices", "StartThrowFrom",
                                         "StartThrowTo"};
};
template <> struct FieldNames<Snl::SnakesAndLaddersEventEnemyPatternThrow> {
    static constexpr std::array Names = {"PatternId", "DelayFrom", "DelayTo"};
};
template <> struct FieldNames<Snl::SnakesAndLaddersEventEnemyPatternSession> {
    static constexpr std::array Names = {"PatternId", "Sessions"};
};
template <> struct FieldNames<Snl::SnakesAndLaddersEventEnemyPatternSessionPeriod> {
    static constexpr std::array Names = {"FromHour", "ToHour"};
};
// The first key is spelled IsReccuring in the JSON. The spelling belongs to the format, so
// correcting it here would change the key that files and printouts use.
template <> struct FieldNames<Snl::SnakesAndLaddersEventBalanceRestartsData> {
    static constexpr std::array Names = {"IsReccuring", "RestartsCount", "MinRestartDuration",
                                         "RestartVariantsTable"};
};
// This is the record a race fills and plays. Its RollsPattern is a member apart from the mode of
// the same name in the board meta.
template <> struct FieldNames<Snl::SnakesAndLaddersEventData> {
    static constexpr std::array Names = {"Onboarding", "Board", "Progress", "Enemies", "RollsPattern"};
};
// BoardSize, LineSize and MedianDices also occur in the board meta, but at other positions, so
// neither list can be copied from the other.
template <> struct FieldNames<Snl::SnakesAndLaddersEventBoardData> {
    static constexpr std::array Names = {"BoardSize", "LineSize",         "MedianDices",
                                         "Movers",    "AvailableRewards", "Decors"};
};
// The longest list here, and the easiest to shift: a field added in the middle of the record needs
// its name at the same index, or the names after it would label the wrong values. DiceRolls is
// last, and PlayRolls takes its rolls from there.
template <> struct FieldNames<Snl::SnakesAndLaddersEventProgressData> {
    static constexpr std::array Names = {"RequiredFinishes",
                                         "AvailableDicesForReward",
                                         "ExtraFinishRewardFrom",
                                         "ExtraFinishRewardTo",
                                         "CellPosition",
                                         "Dices",
                                         "CompletedThrows",
                                         "RewardMode",
                                         "RewardedMode",
                                         "Rewarded",
                                         "RewardsForDifficulty",
                                         "BotMoves",
                                         "DiceRolls"};
};
// CellPosition is where the opponent stands before the throws in Throws are applied, and a
// FinishDate of 0 stands for not finishing.
template <> struct FieldNames<Snl::SnakesAndLaddersEventEnemyData> {
    static constexpr std::array Names = {"EnemyId",          "DifficultyId", "ThrowPatternId",
                                         "SessionPatternId", "Throws",       "CellPosition",
                                         "FinishDate",       "TotalThrows",  "StartThrows"};
};
// FinalPosition is the cell that counts for the player's place. Date is compared with unix
// seconds, and a DiceValue of 0 ends the replay of an opponent's throws.
template <> struct FieldNames<Snl::SnakesAndLaddersEventEnemyThrowData> {
    static constexpr std::array Names = {"Date", "DiceValue", "MiddlePosition", "FinalPosition"};
};
template <> struct FieldNames<Snl::SnakesAndLaddersCommonData> {
    static constexpr std::array Names = {"Version", "CachedEvents", "PreRemovedEvents", "Flags",
                                         "LastRollsPattern"};
};
// One name still needs the array form, so that this record has the same shape as the others.
template <> struct FieldNames<Snl::SnakesAndLaddersFinishData> {
    static constexpr std::array Names = {"FinishedEvents"};
};
// Segment, PackagesData and RestartsData sit among plain numbers and flags; the latter two hold
// records whose members are named below.
template <> struct FieldNames<Snl::SnakesAndLaddersEventMetaData> {
    static constexpr std::array Names = {"EventId", "StartDate",    "Duration",           "GeneralState",
                                         "Flags",   "FinishReason", "MarkedFinishedDate", "AnalyticsId",
                                         "Segment", "PackagesData", "FinishPosition",     "RestartsData"};
};
template <> struct FieldNames<Snl::SnakesAndLaddersEventPackagesData> {
    static constexpr std::array Names = {"Current", "Update"};
};
// These are the restarts of one event, apart from the balance's restart settings above.
// RestartsCount is a key in both.
template <> struct FieldNames<Snl::SnakesAndLaddersEventRestartsData> {
    static constexpr std::array Names = {"MinDuration", "RestartsCount", "RestartNumber"};
};

} // namespace Corvane::Serialization
