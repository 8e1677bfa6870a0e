/*
 * Builds postcard event records with fixed values, from which a test can change one field or
 * compare the whole. The larger builders reuse the smaller: FullMeta feeds the common, finish and
 * sync records, and FullLevel feeds the progress lists. No state is kept between calls, so
 * changing one record leaves the next one as written here. Event 7 stands in both the common and
 * the sync record, and event 3 in both the finish and the sync record.
 */
#pragma once

#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"
#include "events/postcard/records/PostcardSyncData.h"

#include <cstdint>
#include <memory>
#include <string>

// Small records with every field set, for the tests to start from.
namespace Corvane::Tallyrun::Events::Postcard::Tests {

// The level id follows the global index, so FullLevel(1, 1, 4) is "lvl_4". Levels of one record
// need different global indexes to keep their ids apart.
inline PostcardLevelProgressData FullLevel(std::uint32_t stage, std::uint32_t local, std::uint32_t global) {
    PostcardLevelProgressData level;
    level.StageIndex = stage;
    level.LocalLevelIndex = local;
    level.LevelId = "lvl_" + std::to_string(global);
    level.LevelProgress = 0.3F;
    level.Difficulty = 2;
    level.SetState(PostcardLevelState::Played);
    level.GlobalLevelIndex = global;
    level.BackgroundId = 9;
    return level;
}

inline PostcardEventData FullEventData() {
    PostcardEventData data;
    data.Onboarding = 3;
    data.StagesCount = 2;
    // The progress is held by pointer: a fresh object goes in first and the lines below write
    // through it, so two records share no progress.
    data.ProgressData = std::make_shared<PostcardEventProgressData>();
    data.ProgressData->LevelsTotalCached = 6;
    data.ProgressData->CurrentStageCompletedCounter = 1;
    data.ProgressData->CurrentStageIndex = 1;
    data.ProgressData->CompletedLevelGlobalCounter = 4;
    data.ProgressData->HasUnwatchedStep = true;
    data.ProgressData->LevelsProgress = {FullLevel(0, 0, 0), FullLevel(1, 1, 4)};
    return data;
}

inline PostcardEventMetaData FullMeta(std::uint32_t eventId) {
    PostcardEventMetaBase base;
    base.EventId = eventId;
    base.StartDate = 1'700'000'000;
    base.Duration = 86'400;
    base.SetGeneralState(PostcardGeneralState::Active);
    // Three separate bits, 1029 as one number.
    base.Flags = 1 | 4 | 1024;
    base.SetFinishReason(PostcardFinishReason::None);
    base.MarkedFinishedDate = 0;
    base.AnalyticsId = "pc_" + std::to_string(eventId);
    base.Segment = 2;
    PostcardEventMetaData meta(base);
    Core::Records::MasterConfigEventPackage package;
    package.PackageType = 1;
    package.PackageId = 40;
    package.Url = "https://example.invalid/p";
    // Written through the pointer that `meta` holds once it is built from `base`, so this has to
    // follow the construction.
    meta.PackagesData->Current = {package};
    meta.Avatars = {{5, 7}};
    return meta;
}

// Two calls with the same id give equal contents behind different pointers.
inline std::shared_ptr<PostcardEventMetaData> SharedMeta(std::uint32_t eventId) {
    return std::make_shared<PostcardEventMetaData>(FullMeta(eventId));
}

inline PostcardCommonData FullCommon() {
    PostcardCommonData common;
    common.Version = "1.4.2";
    common.CachedEvents = {SharedMeta(7)};
    common.PreRemovedEvents = {SharedMeta(8)};
    common.Flags = 1;
    common.MigrationComplete = true;
    return common;
}

inline PostcardFinishData FullFinish() {
    PostcardFinishData finish;
    finish.FinishedEvents = {FullMeta(3), FullMeta(4)};
    return finish;
}

inline PostcardEventBalanceData FullBalance() {
    PostcardEventBalanceData balance;
    balance.Meta = std::make_shared<PostcardEventBalanceMeta>(PostcardEventBalanceMeta{true, false});
    balance.Awards = {{11, 2}, {12, 4}};
    balance.Rewards = {{2, 1, 50}};
    PostcardEventBalanceStage stage;
    stage.Levels = {{"a", 1, 2, 3}, {"b", 2, 3, 4}};
    // The one stage is copied in twice, so the level ids "a" and "b" occur in both stages.
    balance.Stages = {stage, stage};
    balance.Avatars = {{21, 3}};
    return balance;
}

inline SyncData::PostcardSyncData FullSync() {
    SyncData::PostcardSyncData sync;
    sync.TutorialShown = true;
    sync.FinishedEvents = {FullMeta(3)};
    SyncData::PostcardCurrentEventSyncData current;
    current.EventId = 7;
    current.Segment = 1;
    current.StartDate = 10;
    current.Duration = 20;
    // A plain number here, where FullMeta goes through SetGeneralState with the enum.
    current.GeneralState = 1;
    current.Flags = 5;
    current.Onboarding = 2;
    current.LevelsProgress = {FullLevel(0, 1, 1)};
    current.CurrentStageIndex = 1;
    current.HasUnwatchedStep = true;
    sync.CurrentEvents = {current};
    return sync;
}

} // namespace Corvane::Tallyrun::Events::Postcard::Tests
