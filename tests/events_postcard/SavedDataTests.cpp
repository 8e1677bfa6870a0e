/*
 * Checks when the postcard's saved records reach the disk and what a later run finds there. Tests
 * change records through the providers of the fixture's store, send session states to trigger
 * saves, and then look for file copies or open the data again through NextRun. The common and
 * finish records have one provider each, while event records have one per id, stored under
 * "progresses". The last tests cover a record that can't be written, a file with the wrong content
 * and the general state helpers.
 */
#include "events/postcard/records/PostcardSerializers.h"
#include "events_postcard/PostcardRecordFixtures.h"
#include "events_postcard/PostcardTestSupport.h"
#include "storage/serialization/GeneratedContainer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Platform::VaneSessionState;
using Serialization::GeneratedContainer;

TEST_F(PostcardStoreTest, AFreshCommonRecordIsNewWithEmptyListsAndItsVersionIsWrittenOnce) {
    ASSERT_EQ(Module(),
              fs::path(Corvane::Utils::ApplicationUtils::OpsSaveDirectory()) / "com.corvane.events.postcard");
    PostcardCommonDataProvider& common = saved.CommonProvider();
    EXPECT_FALSE(common.IsNew()); // not read yet
    // The first call to Record() does the reading, so IsNew() turns true only after it. Reading
    // alone leaves no file behind.
    EXPECT_TRUE(common.Record().CachedEvents.empty());
    EXPECT_TRUE(common.Record().PreRemovedEvents.empty());
    EXPECT_TRUE(common.IsNew());
    EXPECT_FALSE(HasCopies(Module(), "common_data"));

    // Asking for the version of a new record stores the default, which is why copies exist right
    // after.
    EXPECT_EQ(common.Version(), "0.0.0");
    EXPECT_TRUE(HasCopies(Module(), "common_data"));
    // With the copies gone, any further write would show up as a new file. Neither a second read
    // of the version nor setting the same value makes one, while a different version is saved at
    // once.
    RemoveCopies(Module(), "common_data");
    EXPECT_EQ(common.Version(), "0.0.0");
    common.SetVersion("0.0.0");
    EXPECT_FALSE(HasCopies(Module(), "common_data"));
    common.SetVersion("1.4.2");
    EXPECT_EQ(NextRun()->CommonProvider().Version(), "1.4.2");
    EXPECT_FALSE(NextRun()->CommonProvider().IsNew());
}

TEST_F(PostcardStoreTest, StoppedWritesEveryInitialisedProviderReadOrNot) {
    saved.CommonProvider();
    saved.FinishProvider();
    // Event 7 has its record read and changed, while event 8 is only fetched. Both must be written
    // on stop.
    saved.EventProvider(7).Record().Onboarding = 4;
    saved.EventProvider(8);
    sessions.Invoke(VaneSessionState::started);
    sessions.Invoke(VaneSessionState::merged);
    // Neither started nor merged may save, so the files checked below come from stopped alone.
    EXPECT_FALSE(HasCopies(Module(), "finish_data"));

    sessions.Invoke(VaneSessionState::stopped);
    EXPECT_TRUE(HasCopies(Module(), "common_data"));
    EXPECT_TRUE(HasCopies(Module(), "finish_data"));
    EXPECT_TRUE(HasCopies(Module() / "progresses", "7"));
    EXPECT_TRUE(HasCopies(Module() / "progresses", "8"));
    EXPECT_EQ(NextRun()->EventProvider(7).Record().Onboarding, 4u);
    EXPECT_TRUE(saved.HasEventFile(8));
    // No provider was ever requested for id 9, so stopping creates nothing for it.
    EXPECT_FALSE(saved.HasEventFile(9));
}

TEST_F(PostcardStoreTest, OneProviderPerEventIdEachWithItsOwnFile) {
    PostcardEventDataProvider& seven = saved.EventProvider(7);
    // Compares addresses: a second provider for the same id would hold its own record and could
    // overwrite the first one's file.
    EXPECT_EQ(&seven, &saved.EventProvider(7));
    PostcardEventDataProvider& eight = saved.EventProvider(8);
    EXPECT_NE(&seven, &eight);
    EXPECT_NE(seven.Record().ProgressData, nullptr);
    seven.Save();
    eight.Save();
    EXPECT_TRUE(HasCopies(Module() / "progresses", "7"));
    EXPECT_TRUE(HasCopies(Module() / "progresses", "8"));
}

TEST_F(PostcardStoreTest, ASynchronousSaveAfterAnAsynchronousOneLeavesTheNewerBytes) {
    PostcardEventDataProvider& event = saved.EventProvider(7);
    // Starts the asynchronous save with 1. The 2 set next goes into the record directly and
    // reaches the disk only through the save on may_stop.
    event.SetOnboarding(1);
    event.Record().Onboarding = 2;
    sessions.Invoke(VaneSessionState::may_stop);
    // Waits for the pending save before the file is read. Otherwise the check could pass before a
    // late write of the older 1 had its chance to land.
    Settle(event);
    EXPECT_EQ(NextRun()->EventProvider(7).Record().Onboarding, 2u);
}

TEST_F(PostcardStoreTest, AFailedSerializationIsReportedAsDataIsEmpty) {
    PostcardEventDataProvider& event = saved.EventProvider(7);
    event.Record().ProgressData = nullptr; // the writer refuses a missing progress record
    // The caller sees the failure as a return value, and the same reason appears by name in the
    // single report.
    EXPECT_EQ(event.Write().FailureReason(), LocalDataStorage::WriteFailureReason::DataIsEmpty);
    const auto reports = PostcardReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "write_exception");
    EXPECT_EQ(reports[0].Param("message"), "DataIsEmpty");
    EXPECT_EQ(reports[0].Param("object"), "Corvane.Events.Postcard.PostcardEventData");
    EXPECT_EQ(reports[0].Param("version"), "1.4.2");
}

TEST_F(PostcardStoreTest, ACommonFileHoldingAFinishContainerIsReportedKeptAsideAndReplaced) {
    // One finished event and an event file are saved beforehand, to show that replacing the common
    // file leaves its neighbours alone.
    saved.FinishProvider().Record().FinishedEvents = {FullMeta(3)};
    saved.FinishProvider().Save();
    saved.EventProvider(3).Save();
    // The container is well formed but belongs to another record, so it's the content type that
    // makes the read fail.
    Corvane::Tests::WriteFileBytes(Module() / "common_data_back00",
                                   GeneratedContainer<PostcardFinishData>::SerializeContainer(FullFinish()));

    auto next = NextRun();
    EXPECT_TRUE(next->CommonProvider().Record().CachedEvents.empty());
    EXPECT_TRUE(next->CommonProvider().IsNew());
    const auto reports = PostcardReports();
    ASSERT_EQ(reports.size(), 1u);
    // The report names the path without the "_back00" suffix of the copy.
    EXPECT_EQ(reports[0].Param("source"), (Module() / "common_data").string());
    EXPECT_EQ(reports[0].Param("reason"), "read_exception");
    EXPECT_EQ(reports[0].Param("object"), "Corvane.Events.Postcard.PostcardCommonData");
    EXPECT_EQ(reports[0].Param("message"), "None");
    EXPECT_TRUE(fs::exists(Module() / "common_data.corrupt"));
    // The saved record has one event and the misplaced container two, so a count of 1 shows that
    // the finish data still comes from its own file.
    EXPECT_EQ(next->FinishProvider().Record().FinishedEvents.size(), 1u);
    EXPECT_TRUE(next->HasEventFile(3));
}

TEST(PostcardGeneralStateExtTest, OnlyActiveIsActiveAndOnlyFinishedIsFinished) {
    EXPECT_TRUE(PostcardGeneralStateExt::IsActive(PostcardGeneralState::Active));
    EXPECT_FALSE(PostcardGeneralStateExt::IsActive(PostcardGeneralState::Finished));
    EXPECT_FALSE(PostcardGeneralStateExt::IsFinished(PostcardGeneralState::Active));
    // A value made from the bare number 3 must not count as finished.
    EXPECT_FALSE(PostcardGeneralStateExt::IsFinished(static_cast<PostcardGeneralState>(3)));
    EXPECT_TRUE(PostcardGeneralStateExt::IsFinished(PostcardGeneralState::Finished));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
