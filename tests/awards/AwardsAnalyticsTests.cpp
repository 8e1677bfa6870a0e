/*
 * Runs a table of analytics calls and compares what each one sends with a hand-written event. Each
 * case holds a callable, the event name and the parameters; the loop installs a new recorder,
 * makes the call and reads back what was recorded. The parameters are compared as a list of pairs,
 * so their order counts as well as their values.
 */
#include "awards/Analytics.h"
#include "fakes/RecordingAnalytics.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Corvane::Awards::Analytics;
using Params = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsCase {
    const char* Name;
    std::function<void()> Send;
    std::string Event;
    Params Expected;
};

TEST(AwardsAnalytics, EveryOperationSendsItsParametersInOrder) {
    // The disk space case passes one byte less than 5 MiB (5,242,880) and expects 4, so whole
    // mebibytes are sent, rounded down. The download error sends the time ahead of the message,
    // although the call takes them the other way round.
    const AnalyticsCase cases[] = {
        {"open", [] { Open(); }, "g_awards_open", {{"module_ver", "2.2.0"}}},
        {"action",
         [] { Action(AwardsActions::dc_calendar); },
         "g_awards_action",
         {{"action", "dc_calendar"}, {"module_ver", "2.2.0"}}},
        {"toast",
         [] { ToastShow(ToastType::offline); },
         "awards_toast_show",
         {{"type", "offline"}, {"module_ver", "2.2.0"}}},
        {"download success",
         [] { DownloadSuccess(3, 12, 5'242'879); },
         "awards_download_success",
         {{"uid", "3"}, {"time_1s", "12"}, {"disk_space", "4"}, {"module_ver", "2.2.0"}}},
        {"download error",
         [] { DownloadError(3, AwardsLoadFailReason::disk_space, "full", 9); },
         "awards_download_error",
         {{"uid", "3"},
          {"reason", "disk_space"},
          {"time_1s", "9"},
          {"message", "full"},
          {"module_ver", "2.2.0"}}},
        {"bare handled exception",
         [] { SendGameHandledException("ModuleData", GameHandledException::read_exception); },
         "game_handled_exception",
         {{"module", "awards"},
          {"version", "2.2.0"},
          {"source", "ModuleData"},
          {"reason", "read_exception"}}},
        {"full handled exception",
         [] {
             // The two extra arguments become `object` and `message`; the bare case above shows
             // that both keys are left out when they are not given.
             SendGameHandledException("Awards.MigrateTo200", GameHandledException::invalid_value, "zz",
                                      "unknown_award");
         },
         "game_handled_exception",
         {{"module", "awards"},
          {"version", "2.2.0"},
          {"source", "Awards.MigrateTo200"},
          {"reason", "invalid_value"},
          {"object", "zz"},
          {"message", "unknown_award"}}},
    };
    for (const AnalyticsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Made anew in each pass and before the call, so the count of 1 below covers this case
        // alone.
        const Corvane::Fakes::ScopedRecordingAnalytics analytics;
        c.Send();
        const auto events = analytics->Events();
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events[0].EventId, c.Event);
        EXPECT_EQ(events[0].Params, c.Expected);
        EXPECT_FALSE(events[0].WithConsentParams);
    }
}

} // namespace
