/*
 * Checks how UserProfileManager fills, changes and saves a player's profile: start grants, a
 * damaged save, onboarding state, sound mute reasons and the migration of an old profile.
 * ProfileFixture keeps the stores and fakes, and each Make() builds a manager over them, so a
 * second call acts as the next start and reads what the first one saved. Parameters and stored
 * data that a start should see must therefore be set before Make().
 */
#include "RecordsTestSupport.h"
#include "core/json/JsonForm.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "records/user/UserProfileManager.h"

#include <gtest/gtest.h>
#include <set>

namespace Corvane::Tallyrun::Testing {
namespace {

using namespace Data;
using UserData::UserProfileData;

// Keeps the reasons as sets, so a reason added twice is lifted by one removal. The text is copied
// because the string behind a string_view may not outlive the call.
struct RecordingMute final : public Localization::IPlaybackMuteReasons {
    std::set<std::string> Sound, Music;
    void AddSoundMuteReason(std::string_view reason) override { Sound.emplace(reason); }
    void RemoveSoundMuteReason(std::string_view reason) override { Sound.erase(std::string(reason)); }
    void AddMusicMuteReason(std::string_view reason) override { Music.emplace(reason); }
    void RemoveMusicMuteReason(std::string_view reason) override { Music.erase(std::string(reason)); }
};

struct ProfileFixture {
    SaveStacks Stacks;
    std::shared_ptr<Fakes::FakeExtendedParams> Params = std::make_shared<Fakes::FakeExtendedParams>();
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<RecordingMute> Mute = std::make_shared<RecordingMute>();

    std::unique_ptr<UserProfileManager> Make() {
        return std::make_unique<UserProfileManager>(Stacks.BinaryBackup, Stacks.Binary, Params, Config, Mute);
    }
};

TEST(UserProfile, AFirstStartGrantsHintsThenHammersAndReportsThemInThatOrder) {
    ProfileFixture f;
    // Set before Make(), since the start grants are given during construction.
    f.Params->HammerEnabled = true;
    const auto profile = f.Make();
    EXPECT_EQ(profile->Hints(), 3);
    EXPECT_EQ(profile->Hammers(), 2);
    EXPECT_TRUE(profile->IsSound());
    EXPECT_EQ(profile->Profile().AddOnboardingSessionNumber, 2147483647);
    Fakes::RecordingGameAnalyticsSender sender;
    profile->SendInitialEvents(sender);
    EXPECT_EQ(sender.Sent,
              (std::vector<std::string>{"g_hint_add:Hint:3:3:free", "g_hint_add:Hammer:2:2:free"}));
    profile->SendInitialEvents(sender);
    EXPECT_EQ(sender.Sent.size(), 2u);

    // The next start grants nothing again.
    const auto again = f.Make();
    Fakes::RecordingGameAnalyticsSender later;
    again->SendInitialEvents(later);
    EXPECT_TRUE(later.Sent.empty());
    EXPECT_EQ(again->Hints(), 3);
}

// A saved profile damaged with its backup: the read is unreadable with its
// reason, reported once and set aside, and the game goes on with a fresh
// profile that saves and reads again.
TEST(UserProfile, ADamagedSavedProfileIsUnreadableOnceAndTheGameGoesOnFromAFreshOne) {
    ProfileFixture f;
    {
        const auto profile = f.Make();
        profile->SetHints(7);
        profile->SetHints(8);
    }
    f.Stacks.BinaryBackup->ForceSave();
    for (const char* file : {"save/profile.bin", "save/profile.backup.bin"}) {
        Bytes bytes = Tests::ReadFileBytes(f.Stacks.Path(file));
        ASSERT_GT(bytes.size(), 4u);
        // More than 4 bytes are required above so that half a file is still not empty: 5 bytes
        // leave 2. A cut file is present but unreadable, which is a different failure from a
        // missing one.
        bytes.resize(bytes.size() / 2);
        Tests::WriteFileBytes(f.Stacks.Path(file), bytes);
    }
    // Reads through Stacks.Binary, past the backup layer, so the one report comes from the main
    // file alone.
    const auto read = f.Stacks.Binary->ReadValue<UserProfileData>("save/profile.bin");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().reason, DataManagement::EntryReadFailure::Unreadable);
    EXPECT_FALSE(read.Error().message.empty());
    EXPECT_EQ(f.Stacks.Errors->Reports().size(), 1u);

    const auto fresh = f.Make();
    EXPECT_EQ(fresh->Hints(), 3) << "a first start's hints";
    fresh->SetHints(5);
    f.Stacks.BinaryBackup->ForceSave();
    EXPECT_EQ(f.Stacks.Binary->ReadValue<UserProfileData>("save/profile.bin")->Hints, 5);
    // The backup, damaged too, was reported once when the fresh profile was made.
    const auto reports = f.Stacks.Errors->Reports();
    // One report is from the direct read above and one from the backup; the main file, already set
    // aside, adds no third.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].Source, "BackupDataProvider`1");
}

TEST(UserProfile, HammersArriveWithTheConfigurationAndAreReportedAtOnce) {
    ProfileFixture f;
    const auto profile = f.Make();
    EXPECT_EQ(profile->Hammers(), 0);
    auto sender = std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    // No hammers are granted yet, so this can send just the hints. The grant made by the later
    // configuration load goes to the sender stored by the next call.
    profile->SendInitialEvents(*sender);
    profile->SetGameAnalyticsSender(sender);
    f.Params->HammerEnabled = true;
    f.Config->Load();
    EXPECT_EQ(profile->Hammers(), 2);
    EXPECT_EQ(sender->Sent.back(), "g_hint_add:Hammer:2:2:free");
    // A player who used a hammer never gets start hammers again.
    profile->Set(&UserProfileData::Hammers, 0);
    profile->Set(&UserProfileData::WasHammerUsed, true);
    f.Config->Load();
    // Covers both ways to a grant: the reload above and another start that reads the saved flag.
    EXPECT_EQ(f.Make()->Hammers(), 0);
}

TEST(UserProfile, AddButtonOnboardingIsCappedAtFinished) {
    ProfileFixture f;
    const auto profile = f.Make();
    // Onboarding is active in the odd states 1 and 3. State 4 is the last, so 7 is stored as 4.
    const std::vector<std::pair<int, bool>> active = {
        {0, false}, {1, true}, {2, false}, {3, true}, {4, false}};
    for (const auto& [state, isActive] : active) {
        profile->SetAddButtonOnboarding(state);
        EXPECT_EQ(profile->AddOnboardingActive(), isActive) << state;
    }
    profile->SetAddButtonOnboarding(7);
    EXPECT_EQ(profile->Profile().AddButtonOnboarding, 4);
}

TEST(UserProfile, TheSoundSettingUsesTheStartUpsMuteReason) {
    ProfileFixture f;
    const auto profile = f.Make();
    // Start-up mutes a player whose sound is off with the same reason.
    f.Mute->AddSoundMuteReason(UserProfileManager::SoundMuteReason);
    f.Mute->AddMusicMuteReason(UserProfileManager::SoundMuteReason);
    std::vector<std::string> seen;
    const auto subscription = profile->PropertyChanged.Subscribe(
        [&](const auto&, std::string_view name) { seen.emplace_back(name); });
    // Sound is already on after a first start, so the value does not change and no event is
    // raised, yet both mute reasons must still be lifted.
    profile->SetIsSound(true);
    EXPECT_TRUE(f.Mute->Sound.empty());
    EXPECT_TRUE(f.Mute->Music.empty());
    EXPECT_TRUE(seen.empty());
    profile->SetIsSound(false);
    EXPECT_EQ(f.Mute->Sound, std::set<std::string>{"settings"});
    EXPECT_EQ(seen, std::vector<std::string>{"IsSound"});
}

TEST(UserProfile, LevelAttemptIsMigratedOnceAndTheDateRoundTrips) {
    ProfileFixture f;
    UserProfileData old;
    old.TotalStartedLevels = 12;
    old.IsSound = true;
    // Stored before Make(), so that the manager starts from a profile without the migration flag.
    // It copies 12 into LevelAttempt and sets the flag; the later total of 20 then leaves
    // LevelAttempt at 12.
    f.Stacks.BinaryBackup->SetValue("save/profile.bin", old);
    auto profile = f.Make();
    EXPECT_EQ(profile->Profile().LevelAttempt, 12);
    EXPECT_TRUE(profile->Profile().IsMigratedLevelAttempt);
    profile->SetTotalStartedLevels(20);
    EXPECT_EQ(f.Make()->Profile().LevelAttempt, 12);

    EXPECT_EQ(profile->LastShowInter(), Core::DateTime());
    const Core::DateTime shown(2026, 12, 26, 10, 30, 0, Core::DateTimeKind::Local);
    profile->SetLastShowInter(shown);
    EXPECT_EQ(f.Make()->LastShowInter(), shown);
    // A Local time is stored as a negative number, that is with the top bit set, and still reads
    // back as the same time.
    EXPECT_LT(profile->Profile().LastShowInterBinary, 0);
    EXPECT_FALSE(profile->Dev().IsRuntimeDebugEnabled());
    EXPECT_EQ(profile->Dev().ShuffleAnimTime(), 0.5f);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
