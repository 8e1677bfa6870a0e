/*
 * Exercises the sync of postcard events both ways: the snapshots handed out, and the current and
 * finished lists applied from another device. A current entry is merged into the live event with
 * its id or, if there is none, stored as a cached meta with a progress file; finished ids are
 * skipped and malformed entries are refused. The operations reach live events through callbacks
 * supplied by the fixture. The tests then read the recorded calls, the common data, the saved
 * files and the analytics.
 */
#include "PostcardPartsFixtures.h"
#include "PostcardTestSupport.h"
#include "events/postcard/module/SubControllerCommonData.h"
#include "events/postcard/progress/PostcardEventProgressController.h"
#include "events/postcard/sync/PostcardSyncOperations.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

PostcardLevelProgressData Level(const std::string& id, PostcardLevelState state) {
    PostcardLevelProgressData level;
    level.LevelId = id;
    level.SetState(state);
    return level;
}

// An entry whose fields are all in range, with two complete cells and one played. Tests spoil a
// single field of it to get a refusal.
SyncData::PostcardCurrentEventSyncData Entry(std::uint32_t eventId, PostcardGeneralState state) {
    SyncData::PostcardCurrentEventSyncData entry;
    entry.EventId = eventId;
    entry.GeneralState = static_cast<std::uint8_t>(state);
    entry.Segment = 2;
    entry.StartDate = 1'700'000'000;
    entry.Duration = 604'800;
    entry.CurrentStageIndex = 1;
    entry.LevelsProgress = {Level("p0_0", PostcardLevelState::Complete),
                            Level("p0_1", PostcardLevelState::Played),
                            Level("p1_0", PostcardLevelState::Complete)};
    return entry;
}

// A live event: its meta, its progress over its own file, and the merges it
// was asked for.
class LiveEvent final : public IPostcardSyncEvent {
public:
    LiveEvent(PostcardSavedData& saved, std::uint32_t eventId, PostcardGeneralState state)
        : _parts(eventId), _progress(_parts, saved.EventProvider(eventId), _grants) {
        _meta.EventId = eventId;
        _meta.SetGeneralState(state);
    }
    const PostcardEventMetaData& SyncMeta() const override { return _meta; }
    const PostcardEventProgressController& SyncProgress() const override { return _progress; }
    // Notes the id instead of merging. The throw comes first, so a broken merge leaves Applied
    // empty.
    void HotApplySyncData(const SyncData::PostcardCurrentEventSyncData& entry) override {
        if (Throws) {
            throw std::runtime_error("the merge broke");
        }
        Applied.push_back(entry.EventId);
    }
    PostcardEventProgressController& Progress() { return _progress; }

    bool Throws = false;
    std::vector<std::uint32_t> Applied;

private:
    PostcardEventMetaData _meta;
    FakePostcardEvent _parts;
    RecordingGrants _grants;
    // Must stay the last member: its constructor takes _parts and _grants, which therefore have to
    // be built before it.
    PostcardEventProgressController _progress;
};

class PostcardSync : public PostcardStoreTest {
protected:
    // The operations already hold common at this point, but they are not used until a test body
    // runs, after this call.
    PostcardSync() { common.Initialize(saved); }
    LiveEvent& Live(std::uint32_t eventId, PostcardGeneralState state) {
        // Each event has its own allocation, so the returned reference stays valid when a later
        // call makes the vector grow.
        return *live.emplace_back(std::make_unique<LiveEvent>(saved, eventId, state));
    }
    Lines Synced() const {
        Lines synced;
        for (const auto& event : analytics->EventsNamed("lo_synced")) {
            synced.push_back(event.Param("uid").value_or("-") + " " + event.Param("state").value_or("?") +
                             " " + event.Param("level_num").value_or("") + " " +
                             event.Param("message").value_or(""));
        }
        return synced;
    }

    SubControllerCommonData common;
    std::vector<std::unique_ptr<LiveEvent>> live;
    Lines calls;
    PostcardSyncOperations sync{
        {common, saved,
         [this] {
             // Collected anew on each call, so events that a test adds after the fixture was built
             // are included.
             std::vector<IPostcardSyncEvent*> events;
             for (const auto& ev : live) {
                 events.push_back(ev.get());
             }
             return events;
         },
         [this](IPostcardSyncEvent& ev) {
             calls.push_back("terminate " + std::to_string(ev.SyncMeta().EventId));
             // A copy is filed in the common data, because SyncMeta gives read-only access; the
             // live event keeps its own state.
             PostcardEventMetaData finished = ev.SyncMeta();
             common.TerminateEvent(finished);
         },
         [this](std::uint32_t id) { calls.push_back("hide " + std::to_string(id)); }}};
};

TEST_F(PostcardSync, SnapshotsLeaveOutIdleEventsAndLockedOrUnlockedCells) {
    Live(1, PostcardGeneralState::Idle);
    LiveEvent& active = Live(2, PostcardGeneralState::Active);
    active.Progress().Data().LevelsProgress = {
        Level("p0_0", PostcardLevelState::Locked), Level("p0_1", PostcardLevelState::Unlocked),
        Level("p0_2", PostcardLevelState::Played), Level("p0_3", PostcardLevelState::Complete)};
    const auto current = sync.GetCurrentEventsData();
    // Stops the test here if the list is empty, before the first element is read.
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].EventId, 2u);
    Lines cells;
    for (const auto& level : current[0].LevelsProgress) {
        cells.push_back(level.LevelId);
    }
    EXPECT_EQ(cells, (Lines{"p0_2", "p0_3"}));
}

TEST_F(PostcardSync, CurrentEntriesMergeIntoLiveEventsOrBecomeCachedMetasAndBadOnesAreRefused) {
    LiveEvent& merged = Live(2, PostcardGeneralState::Active);
    LiveEvent& broken = Live(3, PostcardGeneralState::Active);
    broken.Throws = true;
    PostcardEventMetaData done;
    done.EventId = 9;
    // Event 9 is filed as finished beforehand, so its current entry is passed over without an
    // error or a report.
    common.TerminateEvent(done);

    // Both spoiled values lie outside their enums, and each message names the field and the
    // number.
    auto badState = Entry(8, PostcardGeneralState::Active);
    badState.GeneralState = 9;
    auto badReason = Entry(10, PostcardGeneralState::Finished);
    badReason.FinishReason = 7;
    const List<SyncData::PostcardCurrentEventSyncData> entries{
        Entry(9, PostcardGeneralState::Active), Entry(2, PostcardGeneralState::Active), badState,
        Entry(3, PostcardGeneralState::Active), Entry(7, PostcardGeneralState::Active), badReason};
    std::string error;
    // One bad entry does not stop the rest: 7 follows the failing 3 and is still cached. Errors
    // are appended in list order, each led by its event id, with no separator between them.
    sync.ApplyCurrentEventsData(&entries, error);

    EXPECT_EQ(merged.Applied, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(error, "[8] HotApplySyncData exception: GeneralState 9 is out of range"
                     "[3] HotApplySyncData exception: the merge broke"
                     "[10] HotApplySyncData exception: FinishReason 7 is out of range");
    EXPECT_EQ(PostcardReports().size(), 3u);

    // Event 7 was never seen here: a cached meta from the entry and its file.
    Core::Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventId = 7;
    const auto meta = common.TryGetMetaData(config);
    ASSERT_NE(meta, nullptr);
    EXPECT_TRUE(meta->HasFlag(PostcardEventFlags::AppearedFromSync));
    EXPECT_EQ(meta->Segment, 2);
    EXPECT_EQ(meta->Duration, 604'800u);
    EXPECT_TRUE(meta->AnalyticsId.empty());
    ASSERT_NE(meta->PackagesData, nullptr);
    EXPECT_TRUE(meta->PackagesData->Current.empty());
    EXPECT_TRUE(saved.HasEventFile(7));
    // Read through NextRun and not through saved, so the check does not rest on what saved still
    // holds in memory.
    const auto next = NextRun();
    EXPECT_EQ(next->EventProvider(7).Record().ProgressData->LevelsProgress.size(), 3u);
    EXPECT_EQ(next->EventProvider(7).Record().ProgressData->CurrentStageIndex, 1u);
    EXPECT_EQ(common.TryGetMetaData([] {
        Core::Records::MasterConfigEvent other;
        other.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
        other.Meta->EventId = 8;
        return other;
    }()),
              nullptr)
        << "a refused entry makes nothing";
    // The 2 counts the Complete cells among the three in the entry. Only event 7 is reported here;
    // the live event 2 received its entry through HotApplySyncData.
    EXPECT_EQ(Synced(), (Lines{"7 Active 2 segment_id:0, stage:0, level_num:0"}))
        << "two complete cells, zeros before the merge";

    std::string untouched;
    // A null list is accepted and leaves the error text as it was.
    sync.ApplyCurrentEventsData(nullptr, untouched);
    EXPECT_TRUE(untouched.empty());
}

TEST_F(PostcardSync, AFinishedListTerminatesALiveEventWithoutPopupsAndFilesTheOthers) {
    Live(2, PostcardGeneralState::Active);
    Live(4, PostcardGeneralState::Active);
    List<PostcardEventMetaBase> finished(2);
    // Event 20 is unknown here, while 2 is live. Event 4 is live but not listed, so it must be
    // left alone.
    finished[0].EventId = 20;
    finished[1].EventId = 2;
    sync.ApplyFinishedEventsData(&finished);
    // The live event is terminated before it is hidden, and 20 causes no calls at all.
    EXPECT_EQ(calls, (Lines{"terminate 2", "hide 2"}));
    Lines filed;
    for (const auto& meta : sync.GetFinishedEventsData()) {
        filed.push_back(std::to_string(meta.EventId) +
                        (meta.GeneralStateEnum() == PostcardGeneralState::Finished ? " finished" : " open"));
    }
    // Event 2 comes from the terminated live event, whereas 20 keeps the default state it arrived
    // with.
    EXPECT_EQ(filed, (Lines{"2 finished", "20 open"})) << "an entry is filed as the other device sent it";
    // One report covers the whole list, without a uid and with the ids in its message.
    EXPECT_EQ(Synced(), (Lines{"- Finished  2, 20"}));

    // Clears the earlier report, so the check below sees just what the null list sends.
    analytics->Clear();
    sync.ApplyFinishedEventsData(nullptr);
    EXPECT_TRUE(Synced().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
