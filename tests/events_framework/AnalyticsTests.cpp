/*
 * Checks which analytics events the events framework sends, with which parameters, in which order
 * and with which text values. Each test installs a scoped recorder, calls the sending functions
 * and then reads the recorded events back. A table covers the names and key orders of the events,
 * and smaller tests cover values, added parameters, cut texts, alert names and the once per
 * session rule of the banner. The recorder has to exist before the call it should catch.
 */
#include "events/framework/analytics/CommonEventBannerAnalytics.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "fakes/RecordingAnalytics.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Analytics {
namespace {

namespace A = EventsCoreAnalytics;
using Keys = std::vector<std::string>;

// The url, the time and the version given here come back in the expected values: time_1s is "12"
// for a download, and module_ver is "2.0.1" wherever the meta is the source.
AnalyticsEventMeta Meta() {
    AnalyticsEventMeta meta("ws_7", 7, "watersort", "2.0.1");
    meta.Url = "https://cdn.example/p";
    meta.Time = 12;
    return meta;
}

// Carries the same event id and number as Meta, "ws_7" and 7, so level events show the same
// identity whichever of the two it is read from.
const LevelPlayInfo Level{"ws_7", 7, 3, "lvl-3", 2};

TEST(EventsAnalytics, EveryEventSendsItsParametersInOrder) {
    // The send is stored as a function and not run while the table is built, because each one must
    // run under its own recorder in the loop below.
    struct Case {
        const char* event;
        std::function<void()> send;
        Keys keys;
    };
    const AnalyticsEventMeta meta = Meta();
    const Keys identity = {"id", "uid", "lo_type"};
    // Puts the three identity keys in front, so with({"module_ver"}) stands for id, uid, lo_type,
    // module_ver. Rows that do not begin with all three in this order, such as lo_state and
    // lo_availability, write out their whole list.
    const auto with = [&identity](Keys tail) {
        Keys all = identity;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    // The keys are listed in sending order and compared as a sequence, so swapping two parameters
    // in a sender fails its row even when both are still sent.
    const std::vector<Case> cases = {
        {"game_handled_exception",
         [] { A::GameHandledExceptionInternal("config", ExceptionReason::parse_error, "4", "bad"); },
         {"module", "version", "source", "reason", "object", "message"}},
        {"lo_screen", [&] { A::Screen(meta, EventScreenType::g_event_win, OpenPlacement::g_startscreen, 3); },
         with({"type", "placement", "segment_id", "module_ver"})},
        {"lo_screen_action",
         [&] { A::ScreenAction(meta, EventScreenType::g_event_win, ScreenActionType::play, 3); },
         with({"type", "action", "segment_id", "module_ver"})},
        {"lo_download_error", [&] { A::DownloadError(meta, "pkg", "timeout", "slow"); },
         with({"object", "reason", "message", "url", "module_ver"})},
        {"lo_validation_error", [&] { A::ValidationError(meta, "pkg", "bad"); },
         with({"object", "message", "module_ver"})},
        {"lo_package_download_success",
         [&] { A::DownloadSuccess(meta, 512.5f, Records::EventPackageType::Levels, true); },
         with({"time_1s", "disk_space", "url", "category", "update", "module_ver"})},
        {"lo_show_loading", [&] { A::ShowLoading(meta); }, with({"module_ver"})},
        {"lo_availability",
         [] { A::AvailabilityChanged("watersort", "2.0.1", true, true, false); },
         {"lo_type", "state", "result", "module_ver"}},
        {"lo_state",
         [&] { A::EventStateChanged(EventState::active, meta, 3); },
         {"state", "id", "uid", "lo_type", "segment_id", "message", "module_ver"}},
        {"lo_show_banner", [] { A::ShowBanner("ready", "ws_7", 7, "watersort", 3, "big", "2.0.1"); },
         with({"segment_id", "state", "type", "module_ver"})},
        {"lo_banner_click", [] { A::ClickBanner("ready", "ws_7", 7, "watersort", 3, "big", "2.0.1"); },
         with({"segment_id", "state", "type", "module_ver"})},
        {"lo_deeplink", [] { A::Deeplink("ws_7", 7, "watersort", "tallyrun://e", true, "2.0.1"); },
         with({"url", "result", "module_ver"})},
        {"lo_onboarding", [] { A::Onboarding("ws_7", 7, "watersort", "intro", 4, "2.0.1"); },
         with({"step", "total_steps", "module_ver"})},
        {"lo_start", [&] { A::EventStart(meta, 3); }, with({"segment_id", "module_ver"})},
        {"lo_restart", [&] { A::EventRestart(meta, 3, 2); },
         with({"segment_id", "attempt_num", "module_ver"})},
        {"lo_finish", [&] { A::EventFinish(meta, EventFinishReason::win, 3, 5); },
         with({"reason", "stage", "segment_id", "module_ver"})},
        {"lo_level_start", [&] { A::LevelStart(Level, meta, 3, 5); },
         with({"level_num", "level_id", "segment_id", "stage", "difficulty_level", "module_ver"})},
        {"lo_level_finish",
         [&] {
             A::LevelFinish(Level, meta, 3, 5, {{"Hint", "2"}}, 40);
         },
         with({"time_1s", "level_num", "level_id", "boosters", "segment_id", "stage", "difficulty_level",
               "module_ver"})},
        {"lo_level_lose", [&] { A::LevelLose(Level, meta, 3, 5, {}, 40); },
         with({"time_1s", "level_num", "level_id", "boosters", "segment_id", "stage", "difficulty_level",
               "module_ver"})},
        {"lo_stage_finish", [&] { A::StageFinish(meta, 3, 5, 40); },
         with({"time_1s", "segment_id", "stage", "module_ver"})},
        {"lo_reward_claim",
         [&] {
             A::RewardClaim(meta, 3, 40, {{"Coins", 5}});
         },
         with({"time_1s", "segment_id", "message", "module_ver"})},
        {"lo_widget", [&] { A::WidgetShow(meta); }, with({"module_ver"})},
        {"lo_widget_action", [&] { A::WidgetAction(meta, WidgetActionType::open); },
         with({"action", "module_ver"})},
        {"lo_progress", [&] { A::ProgressChanged(meta, 3); }, with({"segment_id", "module_ver"})},
    };
    // Guards the size of the table: a row added or dropped has to be matched by a change here.
    ASSERT_EQ(cases.size(), 24u);
    for (const Case& test : cases) {
        // A fresh recorder for each row means that exactly one event is expected, with nothing
        // carried over from the row before.
        Fakes::ScopedRecordingAnalytics recorder;
        test.send();
        const auto events = recorder->Events();
        // This has to stop the test, because the lines below read events[0].
        ASSERT_EQ(events.size(), 1u) << test.event;
        EXPECT_EQ(events[0].EventId, test.event);
        EXPECT_EQ(events[0].ParamKeys(), test.keys) << test.event;
    }
}

// The results are read by index, so the calls below and the indexes in the checks must be kept in
// the same order when a call is added.
TEST(EventsAnalytics, ValuesAndTheirKinds) {
    Fakes::ScopedRecordingAnalytics recorder;
    const AnalyticsEventMeta meta = Meta();
    A::Deeplink("ws_7", 7, "watersort", "u", true, "2.0.1");
    A::DownloadSuccess(meta, 1.5f, Records::EventPackageType::Resources, false);
    // The empty banner type is sent as "standard".
    A::ShowBanner("ready", "ws_7", 7, "watersort", 3, "", "2.0.1");
    // This overload takes no meta. The event then carries an empty id, uid 0 and the framework's
    // own name and version in place of a module's.
    A::DownloadError("master_config", "http", "404", "http://x/api");
    // No boosters still sends the boosters parameter, with an empty value; the filled list in the
    // next call is written as "Hint:2".
    A::LevelLose(Level, meta, 3, 5, {}, 40);
    A::LevelFinish(Level, meta, 3, 5, {{"Hint", "2"}}, 40);
    const std::vector<EventReward> coins = {{EventsRewardType::Coins, 50}};
    // The award number comes first and the rewards follow after a comma, giving
    // "award:7,Coins:50". With neither of them, as in the next call, the message is empty.
    A::RewardClaim(meta, 3, 40, 7u, coins);
    A::RewardClaim(meta, 3, 40, std::nullopt, {});
    A::AvailabilityChanged("watersort", "2.0.1", true, false, true);
    const auto events = recorder->Events();
    ASSERT_EQ(events.size(), 9u);
    // Flags are not written in one way: the deeplink result true becomes "1", while the download's
    // update flag false becomes the word "false".
    EXPECT_EQ(events[0].Param("result"), "1");
    EXPECT_EQ(events[1].Param("update"), "false");
    EXPECT_EQ(events[1].Param("category"), "resources");
    EXPECT_EQ(events[1].Param("url"), "https://cdn.example/p");
    EXPECT_EQ(events[1].Param("time_1s"), "12");
    EXPECT_EQ(events[2].Param("type"), "standard");
    EXPECT_EQ(events[3].Param("id"), "");
    EXPECT_EQ(events[3].Param("uid"), "0");
    EXPECT_EQ(events[3].Param("lo_type"), "events.core");
    EXPECT_EQ(events[3].Param("module_ver"), "1.14.0");
    EXPECT_EQ(events[4].Param("boosters"), "");
    EXPECT_EQ(events[5].Param("boosters"), "Hint:2");
    EXPECT_EQ(events[5].Param("id"), "ws_7");
    EXPECT_EQ(events[6].Param("message"), "award:7,Coins:50");
    EXPECT_EQ(events[7].Param("message"), "");
    // The three flags true, false, true give the state "off_temp" and the result "off".
    EXPECT_EQ(events[8].Param("state"), "off_temp");
    EXPECT_EQ(events[8].Param("result"), "off");
}

// Two of the added keys, id and module_ver, clash with the event's own. The own values win and the
// clashing ones are dropped, while extra and more are put after module_ver in the order they were
// added.
TEST(EventsAnalytics, AdditionsFollowAndNeverReplace) {
    Fakes::ScopedRecordingAnalytics recorder;
    AnalyticsParameters additions;
    additions.Add("id", std::string("other"));
    additions.Add("extra", std::uint32_t{5});
    additions.Add("module_ver", std::string("9.9"));
    additions.Add("more", std::string("x"));
    A::EventStart(Meta(), 3, additions);
    const auto event = recorder->Events().at(0);
    EXPECT_EQ(event.ParamKeys(), (Keys{"id", "uid", "lo_type", "segment_id", "module_ver", "extra", "more"}));
    EXPECT_EQ(event.Param("id"), "ws_7");
    EXPECT_EQ(event.Param("module_ver"), "2.0.1");
    EXPECT_EQ(event.Param("extra"), "5");
}

// Both texts are 200 characters long and are cut to 128, but at different ends: the source keeps
// its end, the message keeps its beginning. The change from small to capital letters sits exactly
// at each cut, so being off by one character would show.
TEST(EventsAnalytics, HandledExceptionCutsItsTexts) {
    Fakes::ScopedRecordingAnalytics recorder;
    std::string source(72, 's');
    source += std::string(128, 'S');
    std::string message(128, 'm');
    message += std::string(72, 'M');
    A::GameHandledException("postcard", "1.0", source, ExceptionReason::read_exception, "subject", message);
    // Without an object and a message their keys are left out altogether and are not sent empty;
    // the table's first row shows the same call with all six keys.
    A::GameHandledExceptionInternal("config", ExceptionReason::no_file);
    const auto events = recorder->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Param("source"), std::string(128, 'S'));
    EXPECT_EQ(events[0].Param("message"), std::string(128, 'm'));
    EXPECT_EQ(events[0].Param("reason"), "read_exception");
    EXPECT_EQ(events[1].ParamKeys(), (Keys{"module", "version", "source", "reason"}));
    EXPECT_EQ(events[1].Param("module"), "events.core");
    EXPECT_EQ(events[1].Param("version"), "1.14.0");
}

// Screen also takes an alert kind in place of a screen type, and each kind is translated to its
// own screen name in the type parameter.
TEST(EventsAnalytics, AlertKindsNameTheirScreens) {
    Fakes::ScopedRecordingAnalytics recorder;
    for (const auto alert : {EventsAlertPopupType::NoInternet, EventsAlertPopupType::NoDiskSpace,
                             EventsAlertPopupType::SomethingWrong}) {
        A::Screen(Meta(), alert, OpenPlacement::ge_screen, 0);
    }
    const auto events = recorder->Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Param("type"), "g_event_no_connection");
    EXPECT_EQ(events[1].Param("type"), "g_event_full_storage");
    EXPECT_EQ(events[2].Param("type"), "g_event_smth_wrong");
}

// Tracks the rule that a banner is reported once until the session flag is reset, however often
// the focus comes and goes.
TEST(EventsAnalytics, BannerShowGoesOncePerSession) {
    Fakes::ScopedRecordingAnalytics recorder;
    std::uint32_t segment = 4;
    // The segment is passed as a function, so it is read when the event is sent. That is why the
    // second event carries 5 after the variable changed, without a new banner object.
    CommonEventBannerAnalytics banner(Meta(), [&segment] { return segment; });
    banner.SetBannerState("ready");
    banner.SetBannerType("big");
    for (int i = 0; i < 3; ++i) {
        banner.OnFocusChanged(true);
        banner.OnFocusChanged(false);
    }
    EXPECT_EQ(recorder->EventsNamed("lo_show_banner").size(), 1u);

    // Gaining focus sends nothing here, since this session already had its event; the second event
    // comes from the reset while the banner is in focus.
    banner.OnFocusChanged(true);
    segment = 5;
    banner.ResetSessionFlag(); // a new session while in focus sends at once
    const auto shows = recorder->EventsNamed("lo_show_banner");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[1].Param("segment_id"), "5");
    EXPECT_EQ(shows[1].Param("state"), "ready");
    EXPECT_EQ(shows[1].Param("type"), "big");

    banner.OnFocusChanged(false);
    banner.OnFocusChanged(true); // already sent in this session
    EXPECT_EQ(recorder->EventsNamed("lo_show_banner").size(), 2u);
    banner.OnFocusChanged(false);
    // Reset without focus and the focus after it together add one event, which brings the total
    // from two to three.
    banner.ResetSessionFlag();
    banner.OnFocusChanged(true);
    EXPECT_EQ(recorder->EventsNamed("lo_show_banner").size(), 3u);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core::Analytics
