// The user-profile sync over a scripted backend and a recording root.
#include "AvatarsTestSupport.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/protocol/AvatarsUserProfileController.h"
#include "core/utils/ApplicationUtils.h"
#include "records/save/FileDiskOperations.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

// Answers nothing by itself. It keeps the callbacks of the latest call, and the test plays the
// server by calling one of them when it chooses. A callback is empty until its request was made,
// and calling it then throws std::bad_function_call.
class ScriptedProfile final : public IAvatarsUserProfileBackend {
public:
    void GetUserAvatars(std::function<void(const std::vector<UserAvatarsResponseAvatarModel>&)> onSuccess,
                        std::function<void()> onFailed, std::function<void()> notModified) override {
        OnAvatars = std::move(onSuccess);
        OnFailed = std::move(onFailed);
        OnNotModified = std::move(notModified);
    }
    void PostUserClaimedAvatars(
        std::vector<UserClaimedAvatarModel> avatars,
        std::function<void(const std::vector<UserClaimedAvatarModel>&)> onSuccess) override {
        // One entry per call, each with the whole list sent, so tests can tell the number of posts
        // from the number of avatars in one.
        Posts.push_back(std::move(avatars));
        OnPosted = std::move(onSuccess);
    }
    std::function<void(const std::vector<UserAvatarsResponseAvatarModel>&)> OnAvatars;
    std::function<void()> OnFailed;
    std::function<void()> OnNotModified;
    std::vector<std::vector<UserClaimedAvatarModel>> Posts;
    std::function<void(const std::vector<UserClaimedAvatarModel>&)> OnPosted;
};

class AvatarsUserProfile : public testing::Test {
protected:
    AvatarsUserProfile() {
        Utils::ApplicationUtils::SetPersistentDirectory((_folder / "persistent").string());
    }

    // The order of these members matters: the disk needs the folder's path, the data controller
    // needs the disk, and the profile controller is built from the three before it. They are
    // destroyed in reverse, so none loses what it refers to.
    Tests::TempDirectory _folder;
    Tallyrun::DataSave::FileDiskOperationsBinary _disk{_folder.Path(), nullptr};
    AvatarsDataController _data{_disk};
    ScriptedProfile _backend;
    RecordingClaims _claims;
    AvatarsUserProfileController _profile{_claims, _data, _backend};
};

TEST_F(AvatarsUserProfile, GrantsKnownKindsWithLow32BitTimesThenPostsPending) {
    _data.Data().BasicModels.push_back(BasicNeedingSync(3, 100));
    _profile.RequestUserAvatars();
    // The time 2^33 + 5 keeps its low 32 bits, which are 5. Kinds are matched by exact spelling,
    // so "Basic" is passed over, and "general" is not granted here either. Two of the four entries
    // remain.
    _backend.OnAvatars(
        {{5, "basic", (1ull << 33) + 5}, {6, "Basic", 1}, {7, "general", 1}, {8, "special", 9}});
    ASSERT_EQ(_claims.Claims.size(), 2u);
    EXPECT_EQ(_claims.Claims[0].first, AvatarType::Basic);
    EXPECT_EQ(_claims.Claims[0].second.Id, 5u);
    EXPECT_EQ(_claims.Claims[0].second.ReceivedTimestamp, 5u);
    // Avatars that came from the profile need not be sent back to it, nor shown as a reward.
    EXPECT_FALSE(_claims.Claims[0].second.NeedSyncToUserProfile || _claims.Claims[0].second.NeedShowReward);
    EXPECT_EQ(_claims.Claims[1].first, AvatarType::Special);
    ASSERT_EQ(_backend.Posts.size(), 1u);
    // Just the model that was already waiting is posted, with its own time. The two new grants
    // were recorded by the double and carry no sync flag.
    EXPECT_EQ(_backend.Posts[0], (std::vector<UserClaimedAvatarModel>{{3, 100}}));
}

TEST_F(AvatarsUserProfile, AFailureOrNotModifiedGoesStraightToPosting) {
    _data.Data().BasicModels.push_back(BasicNeedingSync(3, 100));
    // OnPosted is not called in either round, so the sync flag stays set and the second round has
    // the same model to post again.
    for (const bool failed : {true, false}) {
        _backend.Posts.clear();
        _profile.RequestUserAvatars();
        failed ? _backend.OnFailed() : _backend.OnNotModified();
        EXPECT_EQ(_backend.Posts.size(), 1u);
        EXPECT_TRUE(_claims.Claims.empty());
    }
}

TEST_F(AvatarsUserProfile, AConfirmationClearsTheBasicFlagBeforeTheSpecialOne) {
    _data.Data().BasicModels.push_back(BasicNeedingSync(4, 10));
    // The special avatar has the same id as the basic one. A confirmation carries an id and a time
    // but no kind, so the order of the search decides which flag is cleared.
    AvatarSpecialModel special;
    special.Id = 4;
    special.Type = AvatarType::Special;
    special.Flags = AvatarFlags::NeedSyncToUserProfile;
    _data.Data().SpecialModels.push_back(special);
    _profile.PostUserAvatars();
    ASSERT_EQ(_backend.Posts.size(), 1u);
    EXPECT_EQ(_backend.Posts[0].size(), 2u);
    // One entry with id 4 clears one flag, that of the basic avatar, and the special one goes on
    // waiting. Id 99 matches no model and changes nothing.
    _backend.OnPosted({{4, 10}, {99, 1}});
    // The reward flag that BasicNeedingSync also set must outlive the confirmation.
    EXPECT_EQ(_data.Data().BasicModels[0].Flags, AvatarFlags::NeedShowReward);
    EXPECT_EQ(_data.Data().SpecialModels[0].Flags, AvatarFlags::NeedSyncToUserProfile);
    // Saved as well.
    AvatarsDataController reread(_disk);
    // A second controller on the same disk sees what was written, not what the first holds in
    // memory.
    EXPECT_EQ(reread.Data().BasicModels.at(0).Flags, AvatarFlags::NeedShowReward);
}

} // namespace
} // namespace Corvane::Avatars::Testing
