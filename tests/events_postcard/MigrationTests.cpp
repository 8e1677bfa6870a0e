/*
 * Runs the one-time move of legacy map data into the postcard module's own records and checks what
 * is left behind. A helper builds legacy data with a current event and a history of finished ones,
 * and the migration turns these into a progress file, a cached meta, finish records and analytics
 * events. Several checks read through a fresh run and not through the objects just written, so
 * they cover what was actually saved. The completion flag and the applied callback belong
 * together: both are expected after success and neither after a bad value.
 */
#include "events/postcard/module/LegacyPostcardMapPackageMigration.h"
#include "events_postcard/PostcardTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using LiveOps::LiveOpsEventState;
using LiveOps::LiveOpsLevel;
using LiveOps::LiveOpsLevelState;
namespace Migration = LegacyPostcardMapPackageMigration;

// Builds the level id from the stage, so two levels of one stage share an id, as "legacy_1" does
// in the data below.
LiveOpsLevel Level(std::int32_t stage, float progress,
                   LiveOpsLevelState state = LiveOpsLevelState::Complete) {
    LiveOpsLevel level;
    level.Stage = stage;
    level.Difficulty = 2;
    level.State = state;
    level.Progress = progress;
    level.LevelId = "legacy_" + std::to_string(stage);
    return level;
}

// A legacy current event 5 at stage 1 with three levels, and finished
// events 9 (won), 10 (lost), 11 (missed), 12 (idle) and 13 (started).
LiveOps::PostcardMigrationData Legacy(LiveOpsEventState state, bool segmentChosen) {
    LiveOps::PostcardMigrationData data;
    LiveOps::LiveOpsEventProgress progress;
    progress.EventId = "5";
    progress.State = state;
    progress.EventStage = 1;
    // Times are written as digits of year, month, day, hour, minute and second. Start and finish
    // lie exactly seven days apart, which the duration check relies on.
    progress.StartTimeLong = 20240301120000;
    progress.FinishTimeLong = 20240308120000;
    progress.Segment = 3;
    if (segmentChosen) {
        // The custom value is the mark that a segment was chosen. Segment is 3 either way, so the
        // number alone does not show a choice.
        progress.CustomValues.push_back({LiveOps::LiveOpsEventProgress::SegmentChosen, "1"});
    }
    data.EventProgress = progress;
    LiveOps::LiveOpsPostcardLevelsProgress levels;
    levels.Levels = std::vector<LiveOpsLevel>{Level(0, 1.0F), Level(1, 1.0F), Level(1, 1.0F)};
    data.PostcardProgress = levels;
    data.FinishedEvents = std::make_shared<const std::vector<LiveOps::LiveOpsFinishedEvent>>(
        std::vector<LiveOps::LiveOpsFinishedEvent>{{9, 20240101000000, LiveOpsEventState::Won},
                                                   {10, 20240101000000, LiveOpsEventState::Lost},
                                                   {11, 0, LiveOpsEventState::Missed},
                                                   {12, 20240101000000, LiveOpsEventState::Idle},
                                                   {13, 20240101000000, LiveOpsEventState::Started}});
    data.TutorialComplete = true;
    return data;
}

class PostcardMigrationTest : public PostcardStoreTest {
protected:
    void SetUp() override { common.Initialize(saved); }
    void Migrate(const LiveOps::PostcardMigrationData& data) {
        // The callback only counts, so `applied` tells a finished migration (1) from one that
        // stopped early (0).
        Migration::DoMigration(data, saved, common, [this] { ++applied; });
    }
    std::vector<Fakes::RecordedEvent> Migrated() const { return analytics->EventsNamed("lo_migrated"); }
    SubControllerCommonData common;
    int applied = 0;
};

TEST(PostcardMigrationLevels, CompletedLevelsAreCountedOverAllAndInTheCurrentStage) {
    // Stages 0, 1, 1 and 2 with current stage 1: all four levels are complete, but only the two of
    // stage 1 enter the second counter.
    const auto migrated =
        Migration::MigrateLevels({Level(0, 1.0F), Level(1, 1.0F), Level(1, 1.0F), Level(2, 1.0F)}, 1);
    EXPECT_EQ(migrated.Completed, 4u);
    EXPECT_EQ(migrated.CompletedInCurrentStage, 2u);
    ASSERT_EQ(migrated.Levels.size(), 4u);
    EXPECT_EQ(migrated.Levels[1].StageIndex, 1u);
    EXPECT_EQ(migrated.Levels[1].LevelId, "legacy_1");
    EXPECT_EQ(migrated.Levels[1].State(), PostcardLevelState::Complete);

    // A half-played level of the current stage is carried over with its 0.5, yet adds to neither
    // completed count nor loses its Played state.
    const auto partial = Migration::MigrateLevels({Level(1, 0.5F, LiveOpsLevelState::Played)}, 1);
    EXPECT_EQ(partial.Completed, 0u);
    EXPECT_EQ(partial.Levels.at(0).State(), PostcardLevelState::Played);
    EXPECT_FLOAT_EQ(partial.Levels.at(0).LevelProgress, 0.5F);
}

TEST_F(PostcardMigrationTest, ALegacyMapBecomesProgressMetasAndFlagsOnce) {
    Migrate(Legacy(LiveOpsEventState::Won, true));
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(NextRun()->CommonProvider().Record().MigrationComplete);
    EXPECT_TRUE(common.HasFlag(PostcardCommonFlags::TutorialShown));

    // The next run owns the record: it lives as long as the reference.
    const auto next = NextRun();
    const PostcardEventData& event = next->EventProvider(5).Record();
    EXPECT_TRUE(event.ProgressData->IsCompleted);
    // The legacy levels have stages 0, 1 and 1, which gives 3 completed in all and 2 in current
    // stage 1.
    EXPECT_EQ(event.ProgressData->CompletedLevelGlobalCounter, 3u);
    EXPECT_EQ(event.ProgressData->CurrentStageCompletedCounter, 2u);
    EXPECT_EQ(event.ProgressData->CurrentStageIndex, 1u);
    EXPECT_EQ(event.ProgressData->LevelsProgress.size(), 3u);

    ASSERT_EQ(common.Common().CachedEvents.size(), 1u);
    const PostcardEventMetaData& meta = *common.Common().CachedEvents[0];
    EXPECT_EQ(meta.EventId, 5u);
    EXPECT_EQ(meta.Flags, 5u);
    EXPECT_EQ(meta.Segment, 3);
    EXPECT_EQ(meta.GeneralStateEnum(), PostcardGeneralState::Finished);
    // From noon on 1 March to noon on 8 March is 7 days, stored in seconds: 7 * 86,400 = 604,800.
    EXPECT_EQ(meta.Duration, 7u * 86'400u);

    struct Expected {
        std::uint32_t Id;
        PostcardFinishReason Reason;
    };
    // Only a won event counts as complete. Lost and missed ones both become timeouts, and idle or
    // started ones keep no reason, though all five end in the finished state.
    const std::vector<Expected> expected = {{9, PostcardFinishReason::Complete},
                                            {10, PostcardFinishReason::Timeout},
                                            {11, PostcardFinishReason::Timeout},
                                            {12, PostcardFinishReason::None},
                                            {13, PostcardFinishReason::None}};
    const auto& finished = common.Finish().FinishedEvents;
    // Stops the test on a size mismatch, since the loop below indexes `finished` by the positions
    // of `expected`.
    ASSERT_EQ(finished.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(finished[i].EventId, expected[i].Id);
        EXPECT_EQ(finished[i].FinishReasonEnum(), expected[i].Reason) << expected[i].Id;
        EXPECT_EQ(finished[i].GeneralStateEnum(), PostcardGeneralState::Finished);
    }
    EXPECT_GT(finished[0].MarkedFinishedDate, 0u);

    const auto migrated = Migrated();
    // One report for the current event and one for each of the five finished ones, 1 + 5 = 6, with
    // the current event first.
    ASSERT_EQ(migrated.size(), 6u);
    // The current event is reported as Active even though it was won and its meta says Finished.
    EXPECT_EQ(migrated[0].Param("state"), "Active");
    EXPECT_EQ(migrated[0].Param("level_num"), "2");
    // The whole key list is compared, so a finished event's report must not gain a level number or
    // any other extra.
    EXPECT_EQ(migrated[1].ParamKeys(), (std::vector<std::string>{"uid", "lo_type", "state", "module_ver"}));
    EXPECT_EQ(migrated[1].Param("uid"), "9");
    EXPECT_EQ(migrated[1].Param("state"), "Finished");
    EXPECT_EQ(migrated[1].Param("module_ver"), "1.4.2");
}

TEST_F(PostcardMigrationTest, ACurrentEventWithoutAChosenSegmentGetsItsProgressButNoMeta) {
    // Progress does not depend on the segment, so the file is written without it. The missing meta
    // is no failure either: the callback still runs.
    Migrate(Legacy(LiveOpsEventState::Started, false));
    EXPECT_TRUE(saved.HasEventFile(5));
    EXPECT_FALSE(saved.EventProvider(5).Record().ProgressData->IsCompleted);
    EXPECT_TRUE(common.Common().CachedEvents.empty());
    EXPECT_EQ(applied, 1);
}

TEST_F(PostcardMigrationTest, ABadLevelStateStopsTheMigrationAndALaterRunKeepsAnExistingProgressFile) {
    auto data = Legacy(LiveOpsEventState::Started, true);
    // One unknown state among three levels is enough to stop the whole migration, not just to drop
    // that level.
    data.PostcardProgress->Levels->at(1).State = static_cast<LiveOpsLevelState>(7);
    Migrate(data);
    // The completion flag stays unset after the failure, which is what lets the later call try
    // again.
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(common.IsMigrateComplete());
    bool reported = false;
    for (const auto& event : analytics->EventsNamed("game_handled_exception")) {
        // Filters by source, so handled exceptions from elsewhere do not disturb the checks. The
        // flag then proves that at least one matched.
        if (event.Param("source") == "migration") {
            reported = true;
            EXPECT_EQ(event.Param("object"), "event progress");
            EXPECT_EQ(event.Param("reason"), "invalid_value");
        }
    }
    EXPECT_TRUE(reported);

    // Played since in this module: the next try must not roll it back.
    saved.EventProvider(5).Record().ProgressData->CompletedLevelGlobalCounter = 40;
    // Written to the file because the check below reads through a new run. The legacy data would
    // give 3, so a kept 40 shows that the existing file won.
    saved.EventProvider(5).Save();
    Migrate(Legacy(LiveOpsEventState::Started, true));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(NextRun()->EventProvider(5).Record().ProgressData->CompletedLevelGlobalCounter, 40u);
    EXPECT_TRUE(NextRun()->CommonProvider().Record().MigrationComplete);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
