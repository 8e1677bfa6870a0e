/*
 * Builds filled-in records for tests that write them out and read them back. Level, Reward and
 * FullMeta make the small parts, and the other builders put these together into whole records.
 * Each call returns new objects with the same fixed values, so a test may change its copy without
 * touching another's. MessageOf stands apart and turns a caught error into its text.
 */
#pragma once

#include "events/croco_quest/records/CrocoQuestCommonData.h"
#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"
#include "events/croco_quest/records/CrocoQuestFinishData.h"

#include <exception>
#include <memory>
#include <string>

// Records with every field set, so that a round trip shows each one.
namespace Corvane::Tallyrun::Events::CrocoQuest::Testing {

// An exception_ptr can only be looked into by throwing it again. It must not be null, and an
// exception not derived from std::exception passes through to the caller.
inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

inline std::shared_ptr<CrocoQuestEventSequenceLevel> Level(std::string id, std::uint32_t difficulty) {
    return std::make_shared<CrocoQuestEventSequenceLevel>(
        CrocoQuestEventSequenceLevel{std::move(id), difficulty});
}

inline std::shared_ptr<CrocoQuestEventBalanceReward> Reward(std::uint8_t type, std::uint32_t amount) {
    return std::make_shared<CrocoQuestEventBalanceReward>(CrocoQuestEventBalanceReward{type, amount});
}

// Only EventId and AnalyticsId follow the id, as in 7001 and "croco_7001"; metas in one list
// differ in nothing else.
inline std::shared_ptr<CrocoQuestEventMetaData> FullMeta(std::uint32_t id) {
    auto meta = std::make_shared<CrocoQuestEventMetaData>();
    meta->EventId = id;
    meta->StartDate = 1'700'000'000;
    meta->Duration = 86'400;
    meta->GeneralState = 1;
    // The last bit is 1 shifted left by 22, so flags cut down to 16 bits would lose it.
    meta->Flags = 2 | 8 | 4194304;
    meta->FinishReason = 2;
    meta->MarkedFinishedDate = 1'700'100'000;
    meta->AnalyticsId = "croco_" + std::to_string(id);
    meta->Segment = 3;
    meta->PackagesData = std::make_shared<CrocoQuestEventPackagesData>();
    // The final 0xDEADBEEF is above the largest signed 32-bit number, so a signed reading would
    // show.
    meta->PackagesData->Current = {{1, 10, 1000, 2048, "banner/10.cvr", 0xDEADBEEF},
                                   {3, 14, 1001, 4096, "levels/14.cvr", 7}};
    meta->PackagesData->Update = {{3, 15, 1002, 4097, "levels/15.cvr", 8}};
    return meta;
}

inline CrocoQuestCommonData FullCommon() {
    CrocoQuestCommonData common;
    common.Version = "1.8.0";
    common.CachedEvents = {FullMeta(7001), FullMeta(7002)};
    common.PreRemovedEvents = {FullMeta(7003)};
    common.Flags = 1 | 2;
    return common;
}

inline CrocoQuestFinishData FullFinish() {
    CrocoQuestFinishData finish;
    finish.FinishedEvents = {FullMeta(6001), FullMeta(6002)};
    return finish;
}

inline CrocoQuestEventData FullEvent() {
    CrocoQuestEventData data;
    // The halves hold 2 and 3, together 131075, so swapping them shows.
    data.Onboarding = (2U << 16U) | 3U;
    data.ProgressPrevious = std::make_shared<CrocoQuestEventTotalProgressData>();
    data.ProgressPrevious->PlayersAliveCount = 11;
    data.ProgressPrevious->EnemiesAlive.Add(1, "A");
    data.ProgressPrevious->EnemiesAlive.Add(4, "Q");
    data.ProgressPrevious->LevelsFinished = 1;
    data.ProgressDiff = std::make_shared<CrocoQuestEventCurrentProgressData>(
        CrocoQuestEventCurrentProgressData{3, {4, 9}, 1, true, true, false, true, true});
    data.Rewards = {Reward(2, 900), Reward(1, 3)};
    data.GameplayData = std::make_shared<CrocoQuestEventGameplayData>();
    *data.GameplayData = {
        20, 40, 3600, 21, 2, true, 1'700'003'600, 2, true, {Level("a1", 7), Level("b2", 9)}};
    // Differs from ProgressPrevious, 8 against 11 players, so mixing up the two shows.
    data.ProgressActual = std::make_shared<CrocoQuestEventTotalProgressData>();
    data.ProgressActual->PlayersAliveCount = 8;
    data.ProgressActual->EnemiesAlive.Add(2, "Z");
    data.ProgressActual->LevelsFinished = 2;
    return data;
}

inline CrocoQuestEventBalanceData FullBalance() {
    CrocoQuestEventBalanceData balance;
    balance.Meta =
        std::make_shared<CrocoQuestEventBalanceMeta>(CrocoQuestEventBalanceMeta{5, 20, 10, 30, 600, true});
    balance.Rewards = {Reward(2, 900), Reward(3, 1)};
    return balance;
}

inline CrocoQuestEventSequenceData FullSequence() {
    CrocoQuestEventSequenceData sequence;
    // 65'000 fits an unsigned 16-bit number but not a signed one.
    sequence.Levels = {Level("a1", 7), Level("lvl_2", 0), Level("x", 65'000)};
    return sequence;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Testing
