/*
 * Sends postcard reports to a recording analytics double and compares single parameters of what
 * arrived. In the table of cases, a lambda prepares a fresh fake event and sends a report, and the
 * shared test body reads the last recorded event of the expected name. A separate test takes one
 * banner tracker through focus changes and session resets and compares the growing list of its
 * reports. The recorder has to exist before anything is sent, so both test bodies create it first.
 */
#include "PostcardPartsFixtures.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/analytics/PostcardEventBannerAnalytics.h"

#include <functional>
#include <gtest/gtest.h>
#include <numeric>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

namespace Analytics = PostcardAnalytics;

// One row of the table. Name also becomes the test's name, so it must be unique and made of
// letters, digits and underscores.
struct ReportCase {
    const char* Name;
    // Prepares the fake event and sends the report; a case whose report needs no event ignores the
    // argument.
    std::function<void(FakePostcardEvent&)> Send;
    const char* Event;
    // A parameter of the last such event, or "*keys" for its keys; none:
    // no such event is sent.
    const char* Key;
    // No value means that the report must not be sent at all, while an empty string means that it
    // is sent with an empty parameter, as in WaitWithNothing.
    std::optional<std::string> Expected;
};

class PostcardReports : public testing::TestWithParam<ReportCase> {};

TEST_P(PostcardReports, CarryTheirValues) {
    Fakes::ScopedRecordingAnalytics analytics;
    FakePostcardEvent ev;
    GetParam().Send(ev);
    // Filtering by name keeps other reports sent by the same call out of the comparison.
    const auto sent = analytics->EventsNamed(GetParam().Event);
    if (!GetParam().Expected) {
        EXPECT_TRUE(sent.empty());
        return;
    }
    // This has to stop the test, since back() on an empty list is undefined.
    ASSERT_FALSE(sent.empty());
    // The view compares the characters; comparing the two char pointers would depend on where the
    // literals are stored.
    if (std::string_view(GetParam().Key) == "*keys") {
        const auto keys = sent.back().ParamKeys();
        // The keys are joined in the order they are returned, so a case with "*keys" checks their
        // order as well as their names.
        EXPECT_EQ(std::accumulate(keys.begin(), keys.end(), std::string(),
                                  [](std::string all, const std::string& key) {
                                      return all.empty() ? key : all + "," + key;
                                  }),
                  GetParam().Expected);
        return;
    }
    EXPECT_EQ(sent.back().Param(GetParam().Key), GetParam().Expected);
}

// The claim's text calls a reward with this leading 2 "Coins"; the case with a 9 there gets the
// bare number instead.
PostcardEventBalanceReward Coins(std::uint32_t amount) {
    return {2, 1, amount};
}

// Gives 1, 2, 3 and so on up to count, which makes a cut list easy to read: of 25 ids the sync
// report must keep the first 20, in order.
std::vector<std::uint32_t> Ids(std::uint32_t count) {
    std::vector<std::uint32_t> ids(count);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PostcardReports,
    testing::Values(
        ReportCase{"WaitWithSomePackages",
                   [](FakePostcardEvent& ev) {
                       // The expected message lists the passed conditions first, then what is
                       // downloaded, then what is valid, with parts that are not set left out.
                       ev.meta.SetFlag(PostcardEventFlags::ConditionsPassed);
                       ev.packages.BannerDownloaded = true;
                       ev.packages.LocalizationDownloaded = true;
                       ev.packages.BannerValid = true;
                       Analytics::StateWait(ev);
                   },
                   "lo_state", "message", "conditions_passed,banner_downloaded,loc_downloaded,banner_valid"},
        ReportCase{"WaitWithNothing", [](FakePostcardEvent& ev) { Analytics::StateWait(ev); }, "lo_state",
                   "message", ""},
        ReportCase{"WaitWithEverything",
                   [](FakePostcardEvent& ev) {
                       // With every part set, the single names give way to the two summary words.
                       // The conditions flag is not set here, so it is missing from the message.
                       ev.packages = {true, true, true, true, true, true, true, true, true};
                       Analytics::StateWait(ev);
                   },
                   "lo_state", "message", "all_downloaded,all_valid"},
        ReportCase{"ClaimOfAnAwardAndCoins",
                   [](FakePostcardEvent& ev) {
                       // The avatar is absent and leaves no entry behind; the award comes before
                       // the coins.
                       const PostcardEventBalanceReward rewards[] = {Coins(100)};
                       Analytics::RewardsClaim(ev, 5, rewards, std::nullopt);
                   },
                   "lo_reward_claim", "message", "award:5,Coins:100"},
        ReportCase{"EmptyClaim", [](FakePostcardEvent& ev) { Analytics::RewardsClaim(ev, {}, {}, {}); },
                   "lo_reward_claim", "message", std::nullopt},
        ReportCase{"TwoCoinRewardsAreSummed",
                   [](FakePostcardEvent& ev) {
                       // Rewards of one kind are merged into a single entry, 100 + 50 = 150, and
                       // the avatar is written last.
                       const PostcardEventBalanceReward rewards[] = {Coins(100), Coins(50)};
                       Analytics::RewardsClaim(ev, {}, rewards, 7);
                   },
                   "lo_reward_claim", "message", "Coins:150,avatar:7"},
        ReportCase{"RewardOfAnUnknownType",
                   [](FakePostcardEvent& ev) {
                       // A type without a name is still reported, by its number: type 9 with
                       // amount 4 gives "9:4".
                       const PostcardEventBalanceReward rewards[] = {{9, 1, 4}};
                       Analytics::RewardsClaim(ev, {}, rewards, {});
                   },
                   "lo_reward_claim", "message", "9:4"},
        ReportCase{"FinishCountsPostcardsFromOne",
                   [](FakePostcardEvent& ev) {
                       // The finish report adds one to the stage index, so index 2 is sent as "3".
                       ev.progress.CurrentStageIndex = 2;
                       Analytics::EventFinish(ev, true);
                   },
                   "lo_finish", "stage", "3"},
        ReportCase{"FinishOfAWin", [](FakePostcardEvent& ev) { Analytics::EventFinish(ev, true); },
                   "lo_finish", "reason", "win"},
        ReportCase{"WidgetCountsPostcardsFromZero",
                   [](FakePostcardEvent& ev) {
                       // The same index 2 goes out unchanged here. The two reports count stages
                       // differently, so a helper shared by both would alter one of them.
                       ev.progress.CurrentStageIndex = 2;
                       Analytics::WidgetShow(ev, Analytics::WidgetType::progress, 1);
                   },
                   "lo_widget", "stage", "2"},
        ReportCase{"WidgetOfACompleteEventShowsTheTotal",
                   [](FakePostcardEvent& ev) {
                       // The last field marks the event as complete, which makes the report send
                       // the total of 34 and not the 20 reached.
                       ev.progress = {2, 20, 34, true};
                       Analytics::WidgetShow(ev, Analytics::WidgetType::promo, 1);
                   },
                   "lo_widget", "progress", "34"},
        ReportCase{"WidgetActionPosition",
                   [](FakePostcardEvent& ev) {
                       Analytics::WidgetAction(ev, Analytics::WidgetType::currency,
                                               Analytics::WidgetActionType::open, 3);
                   },
                   "lo_widget_action", "position", "3"},
        ReportCase{"SyncOfTwentyFiveIdsListsTwenty",
                   [](FakePostcardEvent&) { Analytics::OnSyncFinished(Ids(25)); }, "lo_synced", "message",
                   "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20"},
        ReportCase{"SyncOfNoIds", [](FakePostcardEvent&) { Analytics::OnSyncFinished({}); }, "lo_synced",
                   "message", std::nullopt},
        ReportCase{"SyncOfTheCurrentEvent",
                   [](FakePostcardEvent&) {
                       // The segment in the message comes from the last argument, 3, and the level
                       // number from the 10.
                       Analytics::OnSyncCurrent(9, PostcardGeneralState::Active, 12, 2, 1, 10, 1, 3);
                   },
                   "lo_synced", "message", "segment_id:3, stage:1, level_num:10"},
        ReportCase{"MigratedFinishedEvent",
                   [](FakePostcardEvent&) { Analytics::OnFinishedEventMigration(9); }, "lo_migrated", "*keys",
                   "uid,lo_type,state,module_ver"},
        ReportCase{"EmptyBannerType", [](FakePostcardEvent& ev) { Analytics::OnBannerClick(ev, ""); },
                   "lo_banner_click", "type", "standard"},
        ReportCase{"BannerClickIsAlwaysReady",
                   [](FakePostcardEvent& ev) { Analytics::OnBannerClick(ev, "big"); }, "lo_banner_click",
                   "state", "ready"},
        ReportCase{"DeeplinkWithoutAnEvent",
                   [](FakePostcardEvent&) { Analytics::Deeplink(nullptr, "tallyrun://postcard", false); },
                   "lo_deeplink", "uid", "0"},
        ReportCase{"ScreenShowByEnumeration",
                   [](FakePostcardEvent& ev) {
                       Analytics::OnScreenShow(ev, Analytics::ScreenType::ge_screen, "menu");
                   },
                   "lo_screen", "type", "ge_screen"},
        ReportCase{"SyncReadFailure",
                   [](FakePostcardEvent&) {
                       // The flag picks the source: true means the read failed, false the write.
                       // The two source names differ in their capitals, and the comparison is
                       // exact.
                       Analytics::HandleSyncException("boom", true,
                                                      Core::Analytics::ExceptionReason::parse_error);
                   },
                   "game_handled_exception", "source", "sync.getdata"},
        ReportCase{"SyncWriteFailure",
                   [](FakePostcardEvent&) {
                       Analytics::HandleSyncException("boom", false,
                                                      Core::Analytics::ExceptionReason::write_exception);
                   },
                   "game_handled_exception", "source", "sync.setData"},
        ReportCase{"PackageExceptionObject",
                   [](FakePostcardEvent&) {
                       // The object is built from the event's id, the package's kind and the
                       // package's id: event 12, type 4 for levels, package 345.
                       Analytics::PackageException(FakePostcardEvent(12).AnalyticsMeta(), PackageOf(4, 345),
                                                   "bad", Core::Analytics::ExceptionReason::parse_error);
                   },
                   "game_handled_exception", "object", "ev_12_levels_345"},
        ReportCase{"ActionSheetErrorNamesTheResources",
                   [](FakePostcardEvent& ev) {
                       // The banner package 11 comes first in the list, yet the object names
                       // package 12, so the resources package is found by its type and not by its
                       // position. 8001 is the fake event's default id.
                       ev.meta.PackagesData->Current = {PackageOf(1, 11), PackageOf(2, 12)};
                       Analytics::ActionSheetDataError(ev, "no colours");
                   },
                   "game_handled_exception", "object", "ev_8001_resources_12"}),
    [](const testing::TestParamInfo<ReportCase>& param) { return std::string(param.param.Name); });

// The banner tracker of one event over a session and its restart.
TEST(PostcardBannerImpressions, LoadingUntilRegisteredOncePerSessionInFocus) {
    Fakes::ScopedRecordingAnalytics analytics;
    // Declared before the tracker, so it outlives it; the registrations made on it later must show
    // up in the tracker's reports.
    FakePostcardEvent ev;
    PostcardEventBannerAnalytics banner(ev);
    banner.SetBannerType("");
    // Reads the recorder afresh at each call and gives one "state type" line per banner report,
    // with an empty text for a missing parameter.
    const auto shown = [&] {
        Lines states;
        for (const auto& event : analytics->EventsNamed("lo_show_banner")) {
            states.push_back(event.Param("state").value_or("") + " " + event.Param("type").value_or(""));
        }
        return states;
    };
    // Nothing is registered yet, so this first focus reports "loading"; the empty banner type set
    // above is sent as "standard".
    banner.OnFocusChanged(true);
    banner.OnFocusChanged(false);
    // These registrations turn the state to "ready", but the next focus sends nothing because the
    // session has already had its report.
    ev.packages.BannerRegistered = ev.packages.ResourcesRegistered = ev.packages.LevelsRegistered = true;
    ev.packages.LocalizationRegistered = true;
    banner.OnFocusChanged(true);
    EXPECT_EQ(shown(), (Lines{"loading standard"})) << "once per session";
    // With the banner in focus, a new session reports at once, without waiting for another focus
    // change.
    banner.ResetSessionFlag(); // the app session "started" while in focus
    EXPECT_EQ(shown(), (Lines{"loading standard", "ready standard"}));
    banner.OnFocusChanged(false);
    // Out of focus this time: the reset and the focus after it add one report between them, which
    // makes three.
    banner.ResetSessionFlag();
    banner.OnFocusChanged(true);
    EXPECT_EQ(shown().size(), 3U) << "a new session shows again at the next focus";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
