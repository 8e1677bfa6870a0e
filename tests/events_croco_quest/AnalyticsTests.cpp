// What the module's analytics send, as the analytics log receives it.
#include "FakeCrocoEvent.h"
#include "core/runtime/CTime.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "fakes/RecordingAnalytics.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using namespace Testing;
using Core::Records::EventPackageType;
using Lines = std::vector<std::string>;

class CrocoQuestAnalyticsTest : public testing::Test {
protected:
    CrocoQuestAnalyticsTest() { event.Meta.Segment = 3; }
    // The one event named `name` sent since the last call.
    Fakes::RecordedEvent Sent(std::string_view name) {
        auto events = recorder->EventsNamed(name);
        // EXPECT is used because ASSERT cannot return from a function that has a result. With no
        // match the caller gets a default event, and front() is not called on an empty list.
        EXPECT_EQ(events.size(), 1U) << name;
        recorder->Clear();
        return events.empty() ? Fakes::RecordedEvent{} : events.front();
    }

    Fakes::ScopedRecordingAnalytics recorder;
    FakeCrocoEvent event;
};

// The message lists conditions first, then downloads, then valid packages. Each package group
// shrinks to all_downloaded or all_valid once all four types qualify. In "some of each" Levels has
// only its second flag set and adds nothing, while Localization has only its first and adds
// loc_downloaded but no loc_valid.
TEST_F(CrocoQuestAnalyticsTest, TheWaitStateSummarisesConditionsDownloadsAndChecks) {
    using State = CrocoQuestPackageState;
    struct Case {
        const char* Name;
        bool ConditionsPassed;
        std::map<EventPackageType, State> Packages;
        std::string Message;
    };
    const State all{true, true, true};
    // The last case withholds only Banner's validity, so the valid group is spelt out. Levels
    // comes before loc there, though the table lists Localization first: the order is the report's
    // own.
    const std::vector<Case> cases = {
        {"nothing to report", false, {}, ""},
        {"some of each",
         true,
         {{EventPackageType::Banner, {true, true, true}},
          {EventPackageType::Localization, {true, false, false}},
          {EventPackageType::Levels, {false, true, false}}},
         "conditions_passed,banner_downloaded,loc_downloaded,banner_valid"},
        {"everything",
         false,
         {{EventPackageType::Banner, all},
          {EventPackageType::Resources, all},
          {EventPackageType::Localization, all},
          {EventPackageType::Levels, all}},
         "all_downloaded,all_valid"},
        {"all downloaded, valid in the report's order",
         false,
         {{EventPackageType::Banner, {true, false, false}},
          {EventPackageType::Resources, all},
          {EventPackageType::Localization, all},
          {EventPackageType::Levels, all}},
         "all_downloaded,res_valid,levels_valid,loc_valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        event.Meta.Flags =
            c.ConditionsPassed ? static_cast<std::uint64_t>(CrocoQuestEventFlags::ConditionsPassed) : 0;
        event.Packages = c.Packages;
        CrocoQuestAnalytics::StateWait(event);
        const auto sent = Sent("lo_state");
        EXPECT_EQ(sent.Param("state"), "wait");
        EXPECT_EQ(sent.Param("message"), c.Message);
        EXPECT_EQ(sent.Param("segment_id"), "3");
        EXPECT_EQ(sent.Param("lo_type"), "croco-quest");
    }
}

// A loss sends the alive count as it is and a win sends one less: 8 alive gives "8" on a loss and
// "7" on a win. A win with 0 alive must stay "0", since the count is unsigned and 0 - 1 would wrap
// to 4294967295.
TEST_F(CrocoQuestAnalyticsTest, ProgressCountsTheBotsStillRacing) {
    struct Case {
        std::uint32_t Alive;
        bool PlayerFailed;
        bool Win;
        std::string Users;
        std::string State;
    };
    for (const Case& c : {Case{0, true, false, "0", "lose"}, Case{0, false, true, "0", "win"},
                          Case{8, false, true, "7", "win"}, Case{8, true, false, "8", "lose"}}) {
        SCOPED_TRACE(c.Alive);
        event.StandingData.PlayersAliveCount = c.Alive;
        // The call takes the win before the failure, the reverse of their order in Case. Both are
        // bool, so swapping them would still compile.
        CrocoQuestAnalytics::EventProgress(event, c.Win, c.PlayerFailed);
        const auto sent = Sent("lo_progress");
        EXPECT_EQ(sent.Param("users"), c.Users);
        EXPECT_EQ(sent.Param("state"), c.State);
    }
}

TEST_F(CrocoQuestAnalyticsTest, ResultsCarryTheirOwnFields) {
    // time_1s is the clock minus StartDate in seconds, so the clock is set to a known moment
    // before the claim is sent. A start 90 seconds earlier then gives "90".
    Corvane::Core::CTime::SetUtcNow(
        Corvane::Core::DateTime(2026, 1, 1, 0, 0, 0, Corvane::Core::DateTimeKind::Utc));
    event.Meta.StartDate = 1'767'225'600 - 90; // 2026-01-01 minus 90 s
    CrocoQuestAnalytics::RewardsClaim(event, 900, {});
    auto sent = Sent("lo_reward_claim");
    EXPECT_EQ(sent.Param("message"), "award:900");
    EXPECT_EQ(sent.Param("time_1s"), "90");
    const Core::Analytics::EventReward rewards[] = {{Core::Analytics::EventsRewardType::Coins, 30},
                                                    {Core::Analytics::EventsRewardType::Hints, 2}};
    // Each reward adds a comma, its type name, a colon and its amount after the award, in the
    // order of the array. With no rewards, as above, the award stands alone with no trailing
    // comma.
    CrocoQuestAnalytics::RewardsClaim(event, 900, rewards);
    EXPECT_EQ(Sent("lo_reward_claim").Param("message"), "award:900,Coins:30,Hints:2");

    event.Attempt = 2;
    CrocoQuestAnalytics::EventRestart(event);
    EXPECT_EQ(Sent("lo_restart").Param("attempt_num"), "2");

    CrocoQuestAnalytics::EventStart(event);
    EXPECT_EQ(Sent("lo_start").Param("levels_type"), "sequence");
    CrocoQuestAnalytics::EventFinish(event, false);
    sent = Sent("lo_finish");
    EXPECT_EQ(sent.Param("reason"), "time");
    EXPECT_EQ(sent.Param("stage"), "0");
}

// The fixture gives the event segment 3, so the "0" expected here cannot have come from the event.
TEST_F(CrocoQuestAnalyticsTest, TheBannerClickAloneSendsSegmentZero) {
    CrocoQuestAnalytics::OnBannerClick(event, "");
    auto sent = Sent("lo_banner_click");
    EXPECT_EQ(sent.Param("segment_id"), "0");
    EXPECT_EQ(sent.Param("type"), "standard");
    EXPECT_EQ(sent.Param("state"), "ready");
    // The same event now sends its own 3, so the 0 above belongs to the click's report and is not
    // a change made to the event.
    CrocoQuestAnalytics::OnScreenShow(event, CrocoQuestAnalytics::ScreenType::ge_screen, "g_startscreen");
    sent = Sent("lo_screen");
    EXPECT_EQ(sent.Param("segment_id"), "3");
    EXPECT_EQ(sent.Param("type"), "ge_screen");
    EXPECT_EQ(sent.Param("placement"), "g_startscreen");
}

// Completion wins over the retry: either RaceComplete or the CompletedState argument gives
// "completed", even with the retry running as in "shown completed". After that a running retry
// gives "sleep", and with none of the three set the state is "active".
TEST_F(CrocoQuestAnalyticsTest, TheWidgetStateFollowsTheRace) {
    struct Case {
        const char* Name;
        bool Complete;
        bool CompletedState;
        bool Retry;
        std::string State;
    };
    for (const Case& c : {Case{"completed on the level just played", true, false, false, "completed"},
                          Case{"shown completed", false, true, true, "completed"},
                          Case{"waiting for the retry", false, false, true, "sleep"},
                          Case{"racing", false, false, false, "active"}}) {
        SCOPED_TRACE(c.Name);
        event.RaceComplete = c.Complete;
        event.RetryRunning = c.Retry;
        event.StandingData.LevelsFinished = 2;
        CrocoQuestAnalytics::WidgetShow(event, CrocoQuestAnalytics::WidgetType::progress, 1,
                                        c.CompletedState);
        const auto sent = Sent("lo_widget");
        EXPECT_EQ(sent.Param("state"), c.State);
        EXPECT_EQ(sent.Param("progress"), "2");
        EXPECT_EQ(sent.Param("position"), "1");
        EXPECT_EQ(sent.Param("type"), "progress");
    }
    CrocoQuestAnalytics::WidgetAction(event, CrocoQuestAnalytics::WidgetType::promo, 0, false);
    EXPECT_EQ(Sent("lo_widget_action").Param("action"), "open");
}

// Both conditions are needed for "pause": an active event with no retry and an inactive one with a
// retry each give "active". A null event gives no additions at all.
TEST_F(CrocoQuestAnalyticsTest, ABannerPausesOnlyWhileAnActiveEventWaitsForItsRetry) {
    EXPECT_FALSE(CrocoQuestAnalytics::GetAdditionsDict(nullptr));
    for (const auto& [active, retry, mode] :
         {std::tuple{true, true, "pause"}, std::tuple{true, false, "active"},
          std::tuple{false, true, "active"}}) {
        event.Active = active;
        event.RetryRunning = retry;
        const auto additions = CrocoQuestAnalytics::GetAdditionsDict(&event);
        ASSERT_TRUE(additions);
        EXPECT_EQ(std::get<std::string>(*additions->Find("mode")), mode);
    }
}

// A null event is accepted here: the report still goes out, with uid and result both "0".
TEST_F(CrocoQuestAnalyticsTest, ADeepLinkWithoutAnEventSendsNoIdentity) {
    CrocoQuestAnalytics::Deeplink(nullptr, "corvane://croco", false);
    const auto sent = Sent("lo_deeplink");
    EXPECT_EQ(sent.Param("id"), "");
    EXPECT_EQ(sent.Param("uid"), "0");
    EXPECT_EQ(sent.Param("result"), "0");
}

// The cut is checked on both sides of the limit: 128 characters pass whole, while at 129 the final
// X is dropped and the first 128 remain. The different last letter shows that the tail goes and
// not the head.
TEST_F(CrocoQuestAnalyticsTest, HandledExceptionMessagesAreCutAt128) {
    const std::string exact(128, 'm');
    const std::string longer = exact + "X";
    CrocoQuestAnalytics::SendDeserializeGameHandledException(exact, "common_data",
                                                             "CrocoQuestCommonDataProvider");
    auto sent = Sent("game_handled_exception");
    EXPECT_EQ(sent.Param("message"), exact);
    EXPECT_EQ(sent.Param("reason"), "parse_error");
    EXPECT_EQ(sent.Param("module"), "croco-quest");
    EXPECT_EQ(sent.Param("version"), "1.8.0");
    EXPECT_EQ(sent.Param("source"), "common_data");
    // The object is the last argument put in front of the first: "write_" and "OutOfDiskSpace"
    // give "write_OutOfDiskSpace".
    CrocoQuestAnalytics::SendWriteGameHandledException("OutOfDiskSpace", longer, "finish_data", "write_");
    sent = Sent("game_handled_exception");
    EXPECT_EQ(sent.Param("message"), exact);
    EXPECT_EQ(sent.Param("object"), "write_OutOfDiskSpace");
    EXPECT_EQ(sent.Param("reason"), "write_exception");
    EXPECT_EQ(CrocoQuestAnalytics::MessageSubstring(""), "");
}

TEST_F(CrocoQuestAnalyticsTest, PackageReportsNameTheEventAndPackage) {
    // The first two numbers are the package's type and id: type 2 becomes "resources" and 12 ends
    // the object name, after the event's 7001.
    event.Meta.PackagesData->Current = {{2, 12, 1, 1, "r", 0}};
    CrocoQuestAnalytics::ActionSheetDataError(event, "no colour");
    auto sent = Sent("game_handled_exception");
    EXPECT_EQ(sent.Param("object"), "ev_7001_resources_12");
    EXPECT_EQ(sent.Param("reason"), "no_data");
    EXPECT_EQ(sent.Param("source"), "packages");
    CrocoQuestAnalytics::StateRemoved(event.Meta);
    sent = Sent("lo_state");
    EXPECT_EQ(sent.Param("state"), "disappeared");
    EXPECT_EQ(sent.Param("id"), "croco_7001");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
