// The avatar state as a cloud save's record: export merges, import grants.
#include "AvatarsRootSupport.h"
#include "avatars/core/AvatarsSyncController.h"

namespace Corvane::Avatars::Testing {
namespace {

using SyncContainer = Serialization::GeneratedContainer<AvatarsSyncModels>;

class AvatarsSync : public AvatarsRoot {};

TEST_F(AvatarsSync, ExportMergesSmallerTimesAndLargerAmountsAndSaves) {
    // Both sides know avatar 1, and each is ahead in one field: the live model has the larger
    // amount (100 against 80) and the sync record the smaller time (30 against 50). A merge that
    // simply took one side whole would fail one of the two checks below.
    AvatarsController& root = Start({{100, 200}});
    Data().BasicModels[0].ReceivedTimestamp = 50;
    *Data().BasicModels[0].Progress.Find(0) = {100, 100, 100};
    // The record already kept for avatar 1, with time 30 and still locked. Avatar 2 gets none, so
    // the export has to add its record itself.
    AvatarsBasicSyncModel kept{1, 30, false, {}};
    kept.Progress.Add(0, 80);
    Data().BasicSyncModels.push_back(kept);
    root.ClaimSpecialAvatar(7, "book");
    // The write count is read after the claim, so that whatever the setup saved is left out and
    // the difference measures the export alone.
    const int writes = _disk.Writes;

    const auto bytes = root.SyncController()->GetSyncData();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(_disk.Writes, writes + 1);
    const auto sync = SyncContainer::DeserializeContainerSafe(*bytes);
    ASSERT_TRUE(sync);
    ASSERT_EQ(sync->BasicAvatars.size(), 2u);
    EXPECT_EQ(sync->BasicAvatars[0].ReceivedTimestamp, 30u) << "the smaller time";
    EXPECT_EQ(sync->BasicAvatars[0].Progress.At(0), 100u) << "the larger amount";
    // The live model has a received time and an amount equal to its required 100, yet the merge
    // does not turn the kept record's flag on.
    EXPECT_FALSE(sync->BasicAvatars[0].IsUnlocked) << "kept as it was";
    EXPECT_EQ(sync->BasicAvatars[1].Id, 2u);
    ASSERT_EQ(sync->SpecialAvatars.size(), 1u);
    EXPECT_EQ(sync->SpecialAvatars[0].Id, 7u);
    // The merged records are stored too, not just returned: the kept one for avatar 1 and the new
    // one for avatar 2.
    EXPECT_EQ(Stored().BasicSyncModels.size(), 2u);
}

TEST_F(AvatarsSync, ImportGrantsRaisesAndAddsThenPostsOnce) {
    AvatarsController& root = Start({{100, 200, 300}});
    AvatarsSyncModels sync;
    // Avatar 1 comes unlocked with time 40 and is granted. Avatar 2 comes locked with an amount of
    // 150, so its progress is raised without a grant.
    sync.BasicAvatars.push_back({1, 40, true, {}});
    AvatarsBasicSyncModel current{2, 0, false, {}};
    current.Progress.Add(0, 150);
    sync.BasicAvatars.push_back(current);
    sync.SpecialAvatars.push_back({9, 60});
    _analytics->Clear();

    ASSERT_TRUE(root.SyncController()->SetSyncData(SyncContainer::SerializeContainer(sync)));
    const AvatarBasicModel& first = Data().BasicModels[0];
    EXPECT_TRUE(first.IsUnlocked());
    EXPECT_EQ(first.ReceivedTimestamp, 40u);
    // The comparison is of the whole flag value, so a reward flag set beside the sync flag would
    // fail here.
    EXPECT_EQ(first.Flags, AvatarFlags::NeedSyncToUserProfile) << "granted without a reward";
    EXPECT_EQ(Data().BasicModels[1].Progress.At(0).Current, 150u) << "the current one raised";
    ASSERT_EQ(Data().SpecialModels.size(), 1u);
    EXPECT_EQ(Data().SpecialModels[0].ReceivedTimestamp, 60u);
    ASSERT_EQ(_backend->Posts.size(), 1u);
    // Avatar 2 gained progress but was not granted, so it is not in the post.
    EXPECT_EQ(_backend->Posts[0].size(), 2u) << "the granted basic and the added special";
    EXPECT_EQ(Stored().BasicSyncModels.size(), 2u);

    // Importing the same bytes again must change nothing: special avatar 9 is not added twice and
    // the number of posts stays at one.
    ASSERT_TRUE(root.SyncController()->SetSyncData(SyncContainer::SerializeContainer(sync)));
    EXPECT_EQ(Data().SpecialModels.size(), 1u);
    EXPECT_EQ(_backend->Posts.size(), 1u) << "nothing new, nothing posted";
}

TEST_F(AvatarsSync, BadBytesChangeNothing) {
    AvatarsController& root = Start();
    // This is a copy taken before both attempts, so the last line compares the whole model and not
    // just a few fields.
    const AvatarsDataModel before = Data();
    EXPECT_FALSE(root.SyncController()->SetSyncData({}));
    EXPECT_TRUE(ModuleReports(*_analytics).empty()) << "an empty array is no report";
    const Bytes garbage{1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(root.SyncController()->SetSyncData(garbage));
    const auto reports = ModuleReports(*_analytics);
    // The empty array above left no report, so this single one belongs to the garbage bytes.
    // Reports of other modules are filtered out by ModuleReports.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "SetSyncData");
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "AvatarsCatalogResponseBasicModel");
    EXPECT_EQ(Data(), before);
}

} // namespace
} // namespace Corvane::Avatars::Testing
