// The module root: its switch, its kinds, the selected avatar and the
// reward screen's queue.
#include "AvatarsRootSupport.h"
#include "avatars/core/AvatarsSpecialController.h"

#include <cstdlib>

namespace Corvane::Avatars::Testing {
namespace {

// Runs the public calls on a root that is switched off. Each must answer by itself, with false or
// through its callback, and leave no backend, folder, write or event behind.
TEST_F(AvatarsRoot, OffBuildsNothingAndAnswersAtOnce) {
    struct Case {
        const char* name;
        std::optional<nlohmann::json> value; // none: the key is absent
    };
    // The switch is on for the number 1 alone: other numbers and a text count as off, the same as
    // a missing key.
    const Case cases[] = {{"absent", std::nullopt}, {"two", 2}, {"minus one", -1}, {"a text", "on"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        // Replaces the whole object, because the fixture's constructor has already put a 1 under
        // the key; otherwise the absent case would be an enabled one.
        _config.Values = nlohmann::json::object();
        if (c.value) {
            _config.Values["avatars_enabled"] = *c.value;
        }
        AvatarsController& root = Start();
        EXPECT_FALSE(root.IsEnabled());
        EXPECT_EQ(root.DataController(), nullptr);
        EXPECT_TRUE(root.Kinds().empty());
        int answers = 0;
        root.GetAvatar(5, AvatarType::Basic, [&answers](bool success, AvatarSpritePtr sprite) {
            EXPECT_FALSE(success);
            EXPECT_EQ(sprite, nullptr);
            ++answers;
        });
        EXPECT_EQ(answers, 1) << "called back before GetAvatar returned";
        EXPECT_FALSE(root.TryOpenRewardScreen("main", {}, true, false, 0));
        EXPECT_FALSE(root.SetUserAvatar(0, AvatarType::Basic));
        // Progress and a claim would change and save data on a root that is on. Here they must be
        // dropped, which the write count and the event list below confirm.
        root.AddBasicAvatarProgress({{0, 900}});
        root.ClaimSpecialAvatar(3, "book");
        EXPECT_EQ(_backend, nullptr) << "no backend made";
        EXPECT_FALSE(std::filesystem::exists(ModuleFolder()));
        EXPECT_EQ(_disk.Writes, 0);
        EXPECT_TRUE(_analytics->Events().empty());
    }
}

TEST_F(AvatarsRoot, OnMakesTheKindsInOrderAndSavesTheVersion) {
    AvatarsController& root = Start({{500, 1000, 1500}});
    ASSERT_TRUE(root.IsEnabled());
    EXPECT_EQ(root.Kinds(), (std::vector{AvatarType::General, AvatarType::Basic, AvatarType::Special}));
    std::vector<AvatarType> requested;
    // The scripted backend leaves these requests unanswered, so its list still holds what Init
    // asked for, in order.
    for (const auto& request : _backend->Catalogs) {
        requested.push_back(request.Type);
    }
    EXPECT_EQ(requested, (std::vector{AvatarType::General, AvatarType::Basic, AvatarType::Special}))
        << "each kind asks for its catalog as it is made";
    EXPECT_EQ(_backend->UserAvatarRequests, 1);
    const AvatarsDataModel stored = Stored();
    EXPECT_EQ(stored.Version, "1.1.5");
    ASSERT_EQ(stored.BasicModels.size(), 3u);
    // Index 2 is avatar 3, whose 1500 travelled through the encoded default catalog into the saved
    // model.
    EXPECT_EQ(stored.BasicModels[2].Progress.At(0).Required, 1500u);
    EXPECT_TRUE(root.IsBasicEnabled());
    EXPECT_TRUE(root.IsSpecialEnabled());
}

TEST_F(AvatarsRoot, BasicModeOnlyLeavesSpecialOffWhileGeneralAnswers) {
    AvatarsController& root = Start({{500}}, AvatarsModes::Basic);
    EXPECT_FALSE(root.IsSpecialEnabled());
    EXPECT_EQ(root.GetAvatarsController(AvatarType::Special), nullptr);
    root.ClaimSpecialAvatar(9, "book");
    EXPECT_TRUE(Data().SpecialModels.empty());
    EXPECT_TRUE(_backend->Posts.empty());
    // Counted first, because the kinds already asked for their catalogs during Start.
    const std::size_t before = _backend->Catalogs.size();
    int answers = 0;
    root.GetAvatar(77, AvatarType::General, [&answers](bool, AvatarSpritePtr) { ++answers; });
    ASSERT_EQ(_backend->Catalogs.size(), before + 1) << "the general kind asks for the id";
    EXPECT_EQ(_backend->Catalogs.back().Type, AvatarType::General);
    EXPECT_EQ(_backend->Catalogs.back().Ids, std::vector<std::uint32_t>{77});
    // The backend does not answer by itself; until this call the picture request for avatar 77 is
    // open and no answer has come.
    _backend->Catalogs.back().OnFailed();
    EXPECT_EQ(answers, 1);
}

TEST_F(AvatarsRoot, GetUserAvatarFindsTheSelectionsKind) {
    AvatarsController& root = Start();
    std::vector<std::tuple<bool, std::uint32_t, AvatarType>> answers;
    const auto record = [&answers](bool success, std::uint32_t id, AvatarType type, AvatarSpritePtr) {
        answers.emplace_back(success, id, type);
    };
    // With nothing selected there is nothing to load, so this call is answered at once with
    // (false, 0, None).
    root.GetUserAvatar(record);
    // Claimed first, so that the avatar is held by the time it is selected.
    root.ClaimSpecialAvatar(501, "book");
    ASSERT_TRUE(root.SetUserAvatar(501, AvatarType::Special));
    root.GetUserAvatar(record);
    ASSERT_EQ(answers.size(), 1u) << "the held special's picture is asked for";
    EXPECT_EQ(answers[0], std::make_tuple(false, 0u, AvatarType::None));
    // The picture's request fails, yet the answer still carries the selected id and kind, so a
    // caller learns who is selected even without a picture.
    _backend->Catalogs.back().OnFailed();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(std::get<1>(answers[1]), 501u);
    EXPECT_EQ(std::get<2>(answers[1]), AvatarType::Special);
}

TEST_F(AvatarsRoot, AnOlderSavedVersionIsRewritten) {
    AvatarsDataModel old;
    old.Version = "1.1.4";
    old.UserAvatarId = 0;
    // Written to the module's own path before Start, so Init finds it as an earlier save.
    _disk.Write((ModuleFolder() / "ModuleData").string(),
                Serialization::GeneratedContainer<AvatarsDataModel>::SerializeContainer(old));
    Start();
    EXPECT_EQ(Stored().Version, "1.1.5");
}

TEST_F(AvatarsRoot, TheRewardScreenPresentsEachUnlockOnce) {
    AvatarsController& root = Start({{100, 200, 300}});
    // Each amount is counted from the unlock before it: 300 points fill the 100 and then the 200,
    // and the third avatar is left at 0.
    root.AddBasicAvatarProgress({{0, 300}}); // unlocks 1 and 2
    EXPECT_FALSE(root.TryOpenRewardScreen("win", {}, false, false, 0))
        << "the win screen waits until the widget has shown the avatar complete";
    EXPECT_TRUE(_adapter.Opened.empty());

    ASSERT_TRUE(root.TryOpenRewardScreen("main", {}, true, false, 0));
    EXPECT_EQ(_adapter.Opened, std::vector<std::uint32_t>{1});
    const AvatarBasicModel& first = Data().BasicModels[0];
    // Opening lowers the flag and brings the widget's counter up to date, and both are what keeps
    // this avatar from coming up again.
    EXPECT_EQ(first.Flags & AvatarFlags::NeedShowReward, 0u);
    EXPECT_TRUE(first.IsShownOnWidget());
    EXPECT_EQ(Stored().BasicModels[0].Flags & AvatarFlags::NeedShowReward, 0u) << "saved";

    ASSERT_TRUE(root.TryOpenRewardScreen("main", {}, true, false, 0));
    EXPECT_EQ(_adapter.Opened, (std::vector<std::uint32_t>{1, 2})) << "the next one, not the same";
    // The third avatar is still locked, so after two screens the queue is empty.
    EXPECT_FALSE(root.TryOpenRewardScreen("main", {}, true, false, 0));
}

TEST_F(AvatarsRoot, NoRewardWindowGivesFalseAndKeepsTheFlag) {
    AvatarsController& root = Start({{100}});
    root.AddBasicAvatarProgress({{0, 100}});
    _adapter.HasRewardScreen = false;
    EXPECT_FALSE(root.TryOpenRewardScreen("main", {}, true, false, 0));
    // The adapter refused, so the flag must survive: lowered here, the unlock would never be
    // presented.
    EXPECT_NE(Data().BasicModels[0].Flags & AvatarFlags::NeedShowReward, 0u);
}

TEST_F(AvatarsRoot, ResetRewardScreenQueueClearsAllWithOneSave) {
    AvatarsController& root = Start({{100, 200, 300}});
    // 600 is 100 + 200 + 300, so all three avatars are unlocked and waiting.
    root.AddBasicAvatarProgress({{0, 600}});
    // Taken after the progress has been saved, so the difference below is the reset's own write.
    const int writes = _disk.Writes;
    root.ResetRewardScreenQueue();
    EXPECT_EQ(_disk.Writes, writes + 1);
    for (const AvatarBasicModel& model : Data().BasicModels) {
        EXPECT_EQ(model.Flags & AvatarFlags::NeedShowReward, 0u);
    }
    root.ResetRewardScreenQueue();
    EXPECT_EQ(_disk.Writes, writes + 1) << "nothing left to clear, nothing saved";
}

// Three inputs: the settings file from the assets folder, an object with one wrong value, and JSON
// that is no object.
TEST(AvatarsSettingsFile, TheShippedFileAndTextsThatAreNoSettings) {
    Fakes::ScopedRecordingAnalytics analytics;
    const AvatarsSettings shipped = AvatarsSettings::Read(TALLYRUN_ASSETS);
    EXPECT_EQ(shipped.PreloadedBasicAvatarsCount, 0u);
    EXPECT_FALSE(shipped.EnabledSwipes);
    EXPECT_TRUE(shipped.EnabledFocusToWidget);
    EXPECT_EQ(shipped.DefaultCatalogPath, "avatars/basic_catalog.bin");
    EXPECT_EQ(shipped.DefaultAvatarPath, "avatars/default.png");
    EXPECT_EQ(shipped.TimeoutConfig(), 15.f);
    EXPECT_EQ(shipped.TimeoutPackage(), 180.f);
    EXPECT_TRUE(ModuleReports(*analytics).empty());

    // One wrong value does not spoil the rest: the timeout falls back to 15 while the swipes are
    // still read as true.
    const AvatarsSettings partial =
        AvatarsSettings::FromJsonText(R"({"timeoutConfig": "x", "enabledSwipes": true})");
    EXPECT_EQ(partial.TimeoutConfigSeconds, 15) << "a key of the wrong kind keeps its default";
    EXPECT_TRUE(partial.EnabledSwipes);
    const AvatarsSettings none = AvatarsSettings::FromJsonText("[1]");
    EXPECT_TRUE(none.EnabledFocusToWidget);
    // Reports add up from the start of the test, so a count of one also shows that the partial
    // text above was accepted without a report.
    ASSERT_EQ(ModuleReports(*analytics).size(), 1u);
    EXPECT_EQ(ModuleReports(*analytics)[0].Param("source"), "avatars_settings");
}

} // namespace
} // namespace Corvane::Avatars::Testing
