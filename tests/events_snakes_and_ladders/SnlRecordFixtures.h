/*
 * Builds event records from fixed values, so serialized bytes and expected reports come out the
 * same on every run. The small builders feed the larger ones: ValidMeta, ValidSegment and
 * ValidPattern go into ValidBalance, and FullMeta goes into FullCommon and FullFinish. Each call
 * makes new records and new shared_ptr targets, so a test can change its result without touching
 * the result of another call. Some tests compare against these numbers, so a change here can reach
 * their expectations.
 */
#pragma once

#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEnemiesData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersRestartsData.h"

#include <cstdint>
#include <memory>
#include <string>

// Small records that pass every rule, with every field set, for the tests
// to start from and break one thing at a time.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {

// The sizes agree with each other: 100 cells in lines of 10 make ten whole lines, and the movers
// in ValidBalance stay within those cells. Changing one size alone can make the whole balance
// fail.
inline SnakesAndLaddersEventBalanceBoardMeta ValidMeta() {
    SnakesAndLaddersEventBalanceBoardMeta meta;
    meta.BoardSize = 100;
    meta.LineSize = 10;
    meta.Enemies = 4;
    meta.InitialDices = 5;
    meta.MedianDices = 60;
    meta.FinishMultiplierPercent = 120;
    meta.RewardMode = SnakesAndLaddersRewardMode::Balance;
    meta.RewardedMode = SnakesAndLaddersRewardedMode::Enabled;
    meta.RollsPattern = SnakesAndLaddersRollsPatternMode::Enabled;
    meta.BotMoves = SnakesAndLaddersBotMoves::WithDelay;
    return meta;
}

// Filled by position, so the values follow the order in which the record declares its fields.
inline SnakesAndLaddersEventSegment ValidSegment(std::uint8_t id) {
    return {id, 12, 1, 3, 2, {{1, 2}, {2, 3}}};
}

// The game index goes third, after a fixed 2: ValidPattern(7, 1) gives {7, 2, 1, {1, 6, 3}}.
inline SnakesAndLaddersEventRollsPattern ValidPattern(std::uint32_t id, std::uint32_t gameIndex) {
    return {id, 2, gameIndex, {1, 6, 3}};
}

inline SnakesAndLaddersEventBalanceData ValidBalance() {
    SnakesAndLaddersEventBalanceData balance;
    balance.Meta = std::make_shared<SnakesAndLaddersEventBalanceBoardMeta>(ValidMeta());
    // The two movers use four different cells: 4 to 30 and 60 to 12. A new mover needs free cells
    // too, as one that starts where another ends is reported as reserved.
    balance.Movers = {{SnakesAndLaddersMoverType::Rope, 4, 30}, {SnakesAndLaddersMoverType::Portal, 60, 12}};
    balance.Rewards = {{40, 100, 2}, {55, 2, 50}};
    balance.Segments = {ValidSegment(1), ValidSegment(2), ValidSegment(3), ValidSegment(4), ValidSegment(5)};
    balance.RollsPatterns = {ValidPattern(7, 1), ValidPattern(8, 2)};
    return balance;
}

inline SnakesAndLaddersEventBalanceEnemiesData ValidEnemies() {
    SnakesAndLaddersEventBalanceEnemiesData enemies;
    enemies.Difficulties = {{1, 80, 2, 5, 30}, {2, 100, 3, 0, 10}};
    enemies.PatternsThrow = {{1, 60, 120}, {2, 30, 30}};
    enemies.PatternsSession = {{1, {{8, 10}, {22, 24}}}, {2, {{0, 1}}}};
    return enemies;
}

inline SnakesAndLaddersEventBalanceRestartsData ValidRestarts() {
    return {true, 3, 48, {{1, 0}, {3, 2}, {5, 4}}};
}

// Only the number of opponents and of their throws varies; board, progress and pattern stay fixed.
// Ids are e + 1 cut to eight bits, so they are distinct and non-zero for up to 255 opponents.
inline SnakesAndLaddersEventData FullEventData(std::size_t opponents, std::size_t throwsEach) {
    SnakesAndLaddersEventData data;
    data.Onboarding = 0x00030002;
    data.Board = std::make_shared<SnakesAndLaddersEventBoardData>();
    *data.Board = {
        100, 10, 60, {{SnakesAndLaddersMoverType::Rope, 4, 30}}, {{40, 100, 2}}, {{1, {10, 20}}, {2, {35}}}};
    data.Progress = std::make_shared<SnakesAndLaddersEventProgressData>();
    *data.Progress = {9,
                      40,
                      1,
                      3,
                      17,
                      6,
                      0,
                      SnakesAndLaddersRewardMode::Balance,
                      SnakesAndLaddersRewardedMode::Enabled,
                      2,
                      {{1, 2}},
                      SnakesAndLaddersBotMoves::WithDelay,
                      {4, 5}};
    for (std::size_t e = 0; e < opponents; ++e) {
        SnakesAndLaddersEventEnemyData enemy{static_cast<std::uint8_t>(e + 1), 1, 2, 1, {}, 1, 0, 0, 2};
        for (std::size_t t = 0; t < throwsEach; ++t) {
            // Cells run from 2 to 100 and then start over: throw 0 gives 2, throw 98 gives 100,
            // throw 99 gives 2 again. Any number of throws therefore stays on the 100-cell board.
            const auto cell = static_cast<std::uint32_t>(t % 99 + 2);
            enemy.Throws.push_back({1'700'000'000u + static_cast<std::uint32_t>(t) * 60, 3, cell, cell});
        }
        // Kept equal to the length of Throws, so the count and the list agree.
        enemy.TotalThrows = static_cast<std::uint32_t>(throwsEach);
        data.Enemies.push_back(std::move(enemy));
    }
    data.RollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>(ValidPattern(17, 4));
    return data;
}

inline SnakesAndLaddersEventMetaData FullMeta(std::uint32_t eventId) {
    SnakesAndLaddersEventMetaData meta;
    meta.EventId = eventId;
    meta.StartDate = 1'700'000'000;
    meta.Duration = 7 * 86400;
    meta.GeneralState = SnakesAndLaddersGeneralState::Active;
    // Sets the highest and the lowest bit. The value fits neither a signed 64-bit integer nor a
    // double exactly, so a lossy conversion on the way through storage or JSON would change it.
    meta.Flags = (std::uint64_t{1} << 63) + 1;
    meta.FinishReason = SnakesAndLaddersFinishReason::Complete;
    // 500,000 seconds after the start, which is inside the duration of 604,800 seconds.
    meta.MarkedFinishedDate = 1'700'500'000;
    meta.AnalyticsId = "snl_" + std::to_string(eventId);
    meta.Segment = 3;
    meta.PackagesData = std::make_shared<SnakesAndLaddersEventPackagesData>();
    meta.PackagesData->Current = {{4, 9, 1000, 4096, "levels/9.cvr", 0xDEADBEEF}};
    meta.PackagesData->Update = {{1, 10, 1001, 2048, "banner/10.cvr", 7}};
    meta.FinishPosition = 2;
    meta.RestartsData =
        std::make_shared<SnakesAndLaddersEventRestartsData>(SnakesAndLaddersEventRestartsData{48, 3, 1});
    return meta;
}

inline SnakesAndLaddersCommonData FullCommon() {
    SnakesAndLaddersCommonData common;
    common.Version = "1.6.2";
    // The event ids 7 and 6 here and 5 and 4 in FullFinish are all different, so a record that
    // lands in the wrong list can be recognised.
    common.CachedEvents = {FullMeta(7)};
    common.PreRemovedEvents = {FullMeta(6)};
    common.Flags = (std::uint64_t{1} << 63) + 1;
    common.LastRollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>(ValidPattern(3, 9));
    return common;
}

inline SnakesAndLaddersFinishData FullFinish() {
    SnakesAndLaddersFinishData finish;
    finish.FinishedEvents = {FullMeta(5), FullMeta(4)};
    return finish;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
