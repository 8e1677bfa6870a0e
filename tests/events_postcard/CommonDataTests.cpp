#include "events/postcard/module/SubControllerCommonData.h"
#include "events_postcard/PostcardRecordFixtures.h"
#include "events_postcard/PostcardTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Core::Records::MasterConfigEvent;

MasterConfigEvent Config(std::uint32_t eventId) {
    MasterConfigEvent config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventId = eventId;
    config.Meta->AnalyticsId = "cfg_" + std::to_string(eventId);
    return config;
}

class PostcardCommonDataTest : public PostcardStoreTest {
protected:
    // Lets every background write of both records land.
    void SettleRecords() {
        storage.IO()->WaitQueueSync(saved.CommonProvider().Path());
        storage.IO()->WaitQueueSync(saved.FinishProvider().Path());
        while (Corvane::Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Corvane::Core::GamehostMainThreadDispatcher::Drain();
        }
    }
    // Starts with the given records on disk, their copies then removed from
    // sight so that a test sees which files an operation writes.
    void StartWith(const PostcardCommonData& common, const PostcardFinishData& finish = {}) {
        saved.CommonProvider().Record() = common;
        saved.CommonProvider().Save();
        saved.FinishProvider().Record() = finish;
        saved.FinishProvider().Save();
        data.Initialize(saved);
        SettleRecords();
        RemoveCopies(Module(), "common_data");
        RemoveCopies(Module(), "finish_data");
    }
    std::pair<bool, bool> Written() {
        SettleRecords();
        return {HasCopies(Module(), "common_data"), HasCopies(Module(), "finish_data")};
    }
    SubControllerCommonData data;
};

TEST_F(PostcardCommonDataTest, TheStoredVersionDecidesWhetherTheConfigIsCleared) {
    struct Case {
        std::optional<std::string> Stored; // none: no file (a first start keeps every module's config)
        bool Clear;
    };
    const std::vector<Case> cases = {{"1.2.9", true},      {"1.3.0", false}, {"1.4.0", false},
                                     {"1.5.0", false},     {"1.4.2", false}, {"abc", true},
                                     {std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored.value_or("no file"));
        Corvane::Tests::TempDirectory folder;
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((folder / "data").string());
        PostcardSavedData run(storage, sessions);
        if (c.Stored) {
            run.CommonProvider().Record().Version = *c.Stored;
            run.CommonProvider().Save();
        }
        PostcardSavedData next(storage, sessions);
        SubControllerCommonData common;
        next.CommonProvider().Record(); // read now, so that the copies can go
        RemoveCopies(next.ModuleDirectory(), "common_data");
        EXPECT_EQ(common.Initialize(next), c.Clear);
        EXPECT_EQ(next.CommonProvider().Record().Version, "1.4.2");
        // "1.4.2" is left untouched; every other version is rewritten at once.
        EXPECT_EQ(HasCopies(next.ModuleDirectory(), "common_data"), c.Stored != "1.4.2");
    }
}

// An event holds its meta from GetMetaData for its whole life: metas added
// for later events, its move to the pre-removed list and back leave it the
// very record that is saved (a plain pointer into the list dangled as soon as
// the list grew).
TEST_F(PostcardCommonDataTest, AHandedOutMetaStaysTheEventsRecordWhileOthersComeAndItMoves) {
    StartWith({});
    const auto [first, isNew] = data.GetMetaData(Config(1));
    ASSERT_TRUE(isNew);
    EXPECT_EQ(first->AnalyticsId, "cfg_1");
    for (std::uint32_t id = 2; id <= 40; ++id) {
        EXPECT_TRUE(data.GetMetaData(Config(id)).second);
    }
    first->SetGeneralState(PostcardGeneralState::Active);
    EXPECT_EQ(data.GetMetaData(Config(1)), std::make_pair(first, false)) << "the same record, not a new one";
    EXPECT_EQ(data.Common().CachedEvents.size(), 40u);

    const std::vector<MasterConfigEvent> onlyOthers{Config(2)};
    data.SetRemoved(&onlyOthers, 500);
    first->SetFlag(PostcardEventFlags::BannerDisappearShown);
    data.RestoreRemoved(Config(1));
    ASSERT_EQ(data.TryGetMetaData(Config(1)), first);
    EXPECT_TRUE(first->HasFlag(PostcardEventFlags::BannerDisappearShown)) << "changed while pre-removed";
    EXPECT_EQ(first->GeneralStateEnum(), PostcardGeneralState::Active);

    data.TerminateEvent(*first);
    EXPECT_EQ(data.TryGetMetaData(Config(1)), nullptr);
    EXPECT_TRUE(data.IsFinished(Config(1)).Fully);
}

TEST_F(PostcardCommonDataTest, EventsGoneFromTheConfigMoveToPreRemoved) {
    PostcardCommonData common;
    common.CachedEvents = {SharedMeta(1), SharedMeta(2), SharedMeta(3)};
    common.CachedEvents[1]->SetFlag(PostcardEventFlags::AppearedFromSync);
    StartWith(common);

    const std::vector<MasterConfigEvent> all = {Config(1), Config(2), Config(3)};
    data.SetRemoved(&all, 500);
    EXPECT_EQ(Written(), std::make_pair(false, false));

    const std::vector<MasterConfigEvent> none;
    data.SetRemoved(&none, 500);
    ASSERT_EQ(data.Common().CachedEvents.size(), 1u);
    EXPECT_EQ(data.Common().CachedEvents[0]->EventId, 2u);
    ASSERT_EQ(data.Common().PreRemovedEvents.size(), 2u);
    EXPECT_TRUE(data.Common().PreRemovedEvents[0]->HasFlag(PostcardEventFlags::RemovedFromConfig));
    EXPECT_EQ(data.Common().PreRemovedEvents[1]->MarkedFinishedDate, 500u);
    EXPECT_EQ(Written(), std::make_pair(true, false));

    data.SetRemoved(nullptr, 600);
    EXPECT_TRUE(data.Common().CachedEvents.empty());
    ASSERT_EQ(data.Common().PreRemovedEvents.size(), 3u);
    EXPECT_EQ(data.Common().PreRemovedEvents[2]->EventId, 2u);
    EXPECT_EQ(data.Common().PreRemovedEvents[2]->MarkedFinishedDate, 600u);

    // Each event leaving the config is reported once, when it leaves.
    std::vector<std::string> gone;
    for (const Fakes::RecordedEvent& sent : analytics->EventsNamed("lo_state")) {
        EXPECT_EQ(sent.Param("state"), "disappeared");
        gone.push_back(sent.Param("id").value_or(""));
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"pc_1", "pc_3", "pc_2"}));
}

TEST_F(PostcardCommonDataTest, RestoringAFinishedEventWritesBothRecordsAndTerminationFilesIt) {
    PostcardFinishData finish;
    finish.FinishedEvents = {FullMeta(4)};
    finish.FinishedEvents[0].SetFlag(PostcardEventFlags::RemovedFromConfig);
    finish.FinishedEvents[0].MarkedFinishedDate = 77;
    StartWith({}, finish);

    EXPECT_TRUE(data.IsFinished(Config(4)).Fully);
    data.RestoreRemoved(Config(4));
    EXPECT_EQ(Written(), std::make_pair(true, true));
    ASSERT_EQ(data.Common().CachedEvents.size(), 1u);
    EXPECT_FALSE(data.Common().CachedEvents[0]->HasFlag(PostcardEventFlags::RemovedFromConfig));
    EXPECT_EQ(data.Common().CachedEvents[0]->MarkedFinishedDate, 0u);
    EXPECT_TRUE(data.Finish().FinishedEvents.empty());
    EXPECT_FALSE(data.IsFinished(Config(4)).IsFinished);

    data.LightFinishEvent(*data.Common().CachedEvents[0]);
    const auto trash = data.TerminateEvents();
    EXPECT_EQ(trash.Current.size(), 1u);
    EXPECT_TRUE(trash.Update.empty());
    EXPECT_EQ(data.Finish().FinishedEvents.size(), 1u);
    EXPECT_TRUE(data.Common().PreRemovedEvents.empty());
}

// Moving an event from the finish record back to the common one: the common
// record is on disk first, before the finish record's write is even queued,
// so no moment on disk has the event in neither record.
TEST_F(PostcardCommonDataTest, RestoringAFinishedEventHasTheCommonRecordOnDiskBeforeTheFinishRecordDropsIt) {
    PostcardFinishData finish;
    finish.FinishedEvents = {FullMeta(4)};
    StartWith({}, finish);

    data.RestoreRemoved(Config(4));
    // Nothing settled yet: what a run reading now would find.
    EXPECT_TRUE(HasCopies(Module(), "common_data"));
    const auto next = NextRun();
    ASSERT_EQ(next->CommonProvider().Record().CachedEvents.size(), 1u);
    EXPECT_EQ(next->CommonProvider().Record().CachedEvents[0]->EventId, 4u);
    EXPECT_EQ(Written(), std::make_pair(true, true));
}

TEST_F(PostcardCommonDataTest, FinishedCountSkipsTimeOutsAndCountsAnIdOnce) {
    PostcardCommonData common;
    common.CachedEvents = {SharedMeta(1), SharedMeta(2)};
    common.CachedEvents[0]->SetGeneralState(PostcardGeneralState::Finished);
    common.CachedEvents[0]->SetFinishReason(PostcardFinishReason::Complete);
    common.CachedEvents[1]->SetGeneralState(PostcardGeneralState::Finished);
    common.CachedEvents[1]->SetFinishReason(PostcardFinishReason::Timeout);
    PostcardFinishData finish;
    finish.FinishedEvents = {*common.CachedEvents[0], FullMeta(3)};
    finish.FinishedEvents[1].SetFlag(PostcardEventFlags::RemovedFromConfig);
    StartWith(common, finish);
    EXPECT_EQ(data.GetFinishedCount(true), 1u);
    EXPECT_EQ(data.GetFinishedCount(false), 3u);
}

TEST_F(PostcardCommonDataTest, TerminatingAMetaOfNoListAppendsItAndWritesOnlyTheFinishRecord) {
    StartWith({});
    data.TerminateEvent(FullMeta(9));
    data.TerminateEvent(FullMeta(9));
    EXPECT_EQ(data.Finish().FinishedEvents.size(), 2u); // no duplicate check
    EXPECT_EQ(Written(), std::make_pair(false, true));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
