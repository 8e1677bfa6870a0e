// Basic avatars earned by progress: the overflow to the next ones, the
// catalog's changes, the preload list and the grants.
#include "AvatarsRootSupport.h"
#include "core/runtime/CTime.h"

namespace Corvane::Avatars::Testing {
namespace {

using Amounts = std::vector<std::uint32_t>;

// Reads the entry under key 0 of each model, in list order, so the result compares position by
// position with the expected amounts. A model without that key does not fit this helper.
std::vector<std::uint32_t> Currents(const AvatarsDataModel& data) {
    std::vector<std::uint32_t> currents;
    for (const AvatarBasicModel& model : data.BasicModels) {
        currents.push_back(model.Progress.At(0).Current);
    }
    return currents;
}

// Writes the entry in place under key 0, keeping Required and giving the third value the same
// number as Current. The index is a position in the list, not an avatar id. It goes past the
// controller, so the controller neither reports nor posts an avatar filled this way as an unlock.
void SetCurrent(AvatarsDataModel& data, std::size_t index, std::uint32_t current) {
    *data.BasicModels[index].Progress.Find(0) = {current, data.BasicModels[index].Progress.At(0).Required,
                                                 current};
}

class AvatarsBasic : public AvatarsRoot {};

// AddProgress over a catalog and a starting state: who unlocks, what is
// carried, what is saved and posted.
TEST_F(AvatarsBasic, ProgressFillsTheCurrentAvatarAndFlowsOn) {
    struct Case {
        const char* name;
        Amounts required;
        Amounts start; // Current of each, before
        std::uint32_t amount;
        Amounts after;
        std::size_t unlocks; // "avatar_get" events, and avatars in the one post
        bool saves;
    };
    // In the first case 450 + 120 makes 570: 500 completes the first avatar and 70 goes to the
    // second. In the second case the first avatar is full already, so 700 pays 100, 200 and 300,
    // and the last 100 has nowhere to go.
    const Case cases[] = {
        {"unlocks and carries the rest", {500, 1000}, {450, 0}, 120, {500, 70}, 1, true},
        {"three in one call, the rest lost",
         {50, 100, 200, 300},
         {50, 0, 0, 0},
         700,
         {50, 100, 200, 300},
         3,
         true},
        {"an amount of 0 still saves", {500, 1000}, {120, 0}, 0, {120, 0}, 0, true},
        {"all unlocked returns at once", {100, 200}, {100, 200}, 50, {100, 200}, 0, false},
        {"short of the requirement", {500, 1000}, {0, 0}, 499, {499, 0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        AvatarsController& root = Start(c.required);
        for (std::size_t i = 0; i < c.start.size(); ++i) {
            SetCurrent(Data(), i, c.start[i]);
        }
        // Cleared, and the write count taken, after the setup, so that the expectations below see
        // what AddBasicAvatarProgress did and not what Start did.
        _analytics->Clear();
        const int writes = _disk.Writes;
        root.AddBasicAvatarProgress({{0, c.amount}});
        EXPECT_EQ(Currents(Data()), c.after);
        EXPECT_EQ(_disk.Writes, writes + (c.saves ? 1 : 0));
        EXPECT_EQ(Gets().size(), c.unlocks);
        if (c.unlocks > 0) {
            // Avatars unlocked by one call share one post. The size is asserted before Posts[0] is
            // read, since indexing an empty vector is undefined.
            ASSERT_EQ(_backend->Posts.size(), 1u);
            EXPECT_EQ(_backend->Posts[0].size(), c.unlocks);
        } else {
            EXPECT_TRUE(_backend->Posts.empty());
        }
        if (c.saves) {
            EXPECT_EQ(Currents(Stored()), c.after) << "saved as held";
        }
    }
}

TEST_F(AvatarsBasic, AnUnlockIsFlaggedStampedAndReported) {
    AvatarsController& root = Start(Amounts{500, 1000});
    // The clock must be set before the progress is added, because the unlock takes its timestamp
    // during that call.
    Core::CTime::SetUtcNow(Core::DateTime(2026, 3, 1, 12, 0, 0, Core::DateTimeKind::Utc));
    root.AddBasicAvatarProgress({{0, 620}});
    const AvatarBasicModel& first = Data().BasicModels[0];
    EXPECT_EQ(first.Flags, AvatarFlags::NeedSyncToUserProfile | AvatarFlags::NeedShowReward);
    // The expected value is built from the local time rather than from noon UTC, so the test holds
    // in whatever time zone it runs.
    const Core::DateTime local = Core::CTime::Now();
    const auto expected = static_cast<std::uint32_t>((local.Ticks() - Core::DateTime::UnixEpochTicks) /
                                                     Core::TimeSpan::TicksPerSecond);
    EXPECT_EQ(first.ReceivedTimestamp, expected) << "local clock seconds, taken as such";
    ASSERT_EQ(Gets().size(), 1u);
    const Fakes::RecordedEvent get = Gets()[0];
    EXPECT_EQ(get.ParamKeys(), (std::vector<std::string>{"avatar_id", "avatar_score", "type"}))
        << "no lo_type";
    EXPECT_EQ(get.Param("avatar_id"), "1");
    // The score is the requirement of 500, not the 620 that was added; the other 120 shows up on
    // the second avatar below.
    EXPECT_EQ(get.Param("avatar_score"), "500");
    EXPECT_EQ(get.Param("type"), "Basic");
    EXPECT_EQ(Data().BasicModels[1].Progress.At(0).Current, 120u);
}

TEST_F(AvatarsBasic, ProgressOfAKeyNoAvatarHasIsDropped) {
    AvatarsController& root = Start(Amounts{500, 1000});
    // Both avatars count key 0. An amount under key 7 must not fall back to the current avatar,
    // though 900 would be enough to unlock the first.
    root.AddBasicAvatarProgress({{7, 900}});
    EXPECT_EQ(Currents(Data()), (Amounts{0, 0}));
    EXPECT_TRUE(Gets().empty());
}

// A new catalog rebuilds the list; what was earned stays earned.
TEST_F(AvatarsBasic, ACatalogChangeKeepsWhatWasEarned) {
    auto& basic = *Start(Amounts{100, 200, 300}).Basic();
    SetCurrent(Data(), 0, 100);
    SetCurrent(Data(), 1, 40); // avatar 2 is current

    SCOPED_TRACE("an avatar inserted before the current one");
    auto inserted = BasicCatalog({100, 200, 300});
    inserted.models.push_back(BasicEntry(9, 0, 50)); // sorts first
    basic.UpdateBasicModels(inserted.models);
    ASSERT_EQ(Data().BasicModels[0].Id, 9u);
    // Looked up by id, because the inserted avatar has shifted the positions: avatar 2 was at
    // index 1 and is now at index 2.
    EXPECT_EQ(basic.GetDataModel(2)->Progress.At(0).Current, 40u);
    EXPECT_EQ(Data().BasicModels[0].Progress.At(0).Current, 0u);
    // Avatar 2 stays the current one although avatar 9 is now the first locked avatar in the list.
    // The overflow then goes by list order, which puts 9 ahead of 3.
    basic.AddProgress({{0, 190}}); // 160 completes 2, 30 to avatar 9
    EXPECT_TRUE(basic.GetDataModel(2)->IsUnlocked());
    EXPECT_EQ(basic.GetDataModel(9)->Progress.At(0).Current, 30u)
        << "the inserted one takes the overflow first";
    EXPECT_EQ(basic.GetDataModel(3)->Progress.At(0).Current, 0u);
}

TEST_F(AvatarsBasic, ACatalogDroppingTheCurrentAvatarCarriesItsProgress) {
    struct Case {
        const char* name;
        std::uint32_t successorRequired;
        std::uint32_t carried;
        bool unlocks;
    };
    // The dropped avatar held 40. Against 300 that stays partial progress; against 30 it fills the
    // successor to 30 and unlocks it, and the remaining 10 has no further avatar to go to.
    const Case cases[] = {{"partly", 300, 40, false}, {"to an unlock", 30, 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        auto& basic = *Start(Amounts{100, 200, c.successorRequired}).Basic();
        SetCurrent(Data(), 0, 100);
        SetCurrent(Data(), 1, 40);
        _analytics->Clear();
        auto dropped = BasicCatalog({100, 200, c.successorRequired});
        // Index 1 is avatar 2, the one holding the 40, so avatar 3 moves up to that index.
        dropped.models.erase(dropped.models.begin() + 1);
        basic.UpdateBasicModels(dropped.models);
        ASSERT_EQ(Data().BasicModels.size(), 2u);
        const AvatarBasicModel& successor = Data().BasicModels[1];
        EXPECT_EQ(successor.Id, 3u);
        EXPECT_EQ(successor.Progress.At(0).Current, c.carried);
        EXPECT_EQ(successor.IsUnlocked(), c.unlocks);
        // An unlock caused by a catalog change is reported and flagged for its reward just like
        // one caused by added progress.
        EXPECT_EQ(Gets().size(), c.unlocks ? 1u : 0u);
        EXPECT_EQ((successor.Flags & AvatarFlags::NeedShowReward) != 0, c.unlocks);
    }
}

TEST_F(AvatarsBasic, ACatalogDroppingTheSelectedAvatarSelectsNoneSilently) {
    AvatarsController& root = Start(Amounts{100, 200});
    root.AddBasicAvatarProgress({{0, 100}});
    ASSERT_TRUE(root.SetUserAvatar(1, AvatarType::Basic));
    // Cleared after the selection, so that an event from SetUserAvatar itself cannot be mistaken
    // for one from the catalog change.
    _analytics->Clear();
    root.Basic()->UpdateBasicModels({BasicEntry(2, 1, 200)});
    // An id of 0 means that no avatar is selected. The stored copy is checked too, so the reset
    // has to be saved and not just held in memory.
    EXPECT_EQ(Data().UserAvatarId, 0u);
    EXPECT_EQ(Stored().UserAvatarId, 0u);
    EXPECT_TRUE(_analytics->EventsNamed("avatar_change").empty());
}

TEST_F(AvatarsBasic, AChangedAmountReplacesOnlyAnUnstartedRequirement) {
    auto& basic = *Start(Amounts{100, 200, 300}).Basic();
    SetCurrent(Data(), 0, 60);
    // Avatar 1 stands at 60 of 100, and taking over 150 would move the goal after it was started.
    // Avatars 2 and 3 are at 0, so they take 250 and 350.
    basic.UpdateBasicModels(BasicCatalog({150, 250, 350}).models);
    EXPECT_EQ(basic.GetDataModel(1)->Progress.At(0).Required, 100u) << "started: kept";
    EXPECT_EQ(basic.GetDataModel(2)->Progress.At(0).Required, 250u);
    EXPECT_EQ(basic.GetDataModel(3)->Progress.At(0).Required, 350u);
}

TEST_F(AvatarsBasic, ACatalogWithoutAvatarsLeavesProgressUnchanged) {
    auto& basic = *Start(Amounts{100, 200}).Basic();
    SetCurrent(Data(), 0, 60);
    // An empty list is ignored rather than applied; applying it would remove both models and the
    // 60 already earned.
    basic.UpdateBasicModels({});
    EXPECT_EQ(Currents(Data()), (Amounts{60, 0}));
}

TEST_F(AvatarsBasic, PreloadTakesTheUnlockedTheCurrentAndTheNextLocked) {
    auto& basic = *Start(Amounts{1, 1, 1, 1, 1, 10, 10, 10, 10, 10}).Basic();
    for (std::size_t i = 0; i < 5; ++i) {
        SetCurrent(Data(), i, 1);
    }
    // Avatars 1 to 5 are full, so 6 is the current one and comes first, ahead of the unlocked
    // ones. With an argument of 2 the result holds two locked avatars, 6 and 7, and leaves out 8
    // to 10.
    EXPECT_EQ(basic.PreloadAvatars(2), (std::vector<std::uint32_t>{6, 1, 2, 3, 4, 5, 7}));
}

TEST_F(AvatarsBasic, ClaimingAnUnlockedAvatarGrantsNothing) {
    auto& basic = *Start(Amounts{100, 200}).Basic();
    SetCurrent(Data(), 0, 100);
    // A copy, not a reference, so the comparison after the refused claim covers the whole model as
    // it was before.
    const AvatarsDataModel before = Data();
    EXPECT_FALSE(basic.ClaimAvatarInternal({1, 77, true, false}));
    EXPECT_EQ(Data(), before);
    // Avatar 2 has no progress yet, so the same claim is granted here. The 77 comes back as its
    // received timestamp.
    const auto granted = basic.ClaimAvatarInternal({2, 77, true, false});
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->ReceivedTimestamp, 77u);
    EXPECT_TRUE(basic.GetDataModel(2)->IsShownOnWidget()) << "no reward: shown complete already";
}

} // namespace
} // namespace Corvane::Avatars::Testing
