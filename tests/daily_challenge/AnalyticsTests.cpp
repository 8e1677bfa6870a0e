// The module's analytics events, parameter by parameter.
#include "DailyChallengeTestSupport.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// A new fixture is built for each test, so a recording starts with that test and holds nothing
// from the one before.
struct Analytics : testing::Test {
    Fakes::ScopedRecordingAnalytics _analytics;

    // Parameters come back as an ordered list, so comparing them checks their order as well as
    // their values. A wrong event count is reported without stopping the test, and the empty list
    // returned for no events avoids reading events[0].
    Params Only(std::string_view event) const {
        const std::vector<Fakes::RecordedEvent> events = _analytics->EventsNamed(event);
        EXPECT_EQ(events.size(), 1u);
        return events.empty() ? Params{} : events[0].Params;
    }
};

TEST_F(Analytics, CalendarPlay) {
    struct Case {
        const char* name;
        Core::DateTime today;
        CalendarPlayReport report;
        std::string decimalSign;
        Params expected;
    };
    // The two shares are taken over the days of the reported month. On March 10 with 10 days done,
    // both are 10/31 = 0.32. In April, 3 done gives 3/30 = 0.10 and the 15th gives 15/30 = 0.50. A
    // month already over is fully available, as February shows. Differences count calendar days
    // and months, not elapsed time: from March 1, 8:00, to February 29 is -1 for both. A day at
    // 0.4 is "inprogress" yet still of type "start"; only the completed one is a "restart".
    const Case cases[] = {
        {"today, complete",
         Date(2024, 3, 10, 12),
         {Date(2024, 3, 10), 1.0f, 10, "", "dc_2024.3.10", PlayClickSource::calendar},
         ".",
         {{"day", "current"},
          {"day_diff", "0"},
          {"month", "2024_03-01"},
          {"month_diff", "0"},
          {"state", "completed"},
          {"progress", "0.32"},
          {"available", "0.32"},
          {"user_level", ""},
          {"level_id", "dc_2024.3.10"},
          {"source", "calendar"},
          {"type", "restart"},
          {"module_ver", "3.1.4"}}},
        {"yesterday when today is the 1st",
         Date(2024, 3, 1, 8),
         {Date(2024, 2, 29), 0.0f, 0, "7", "x", PlayClickSource::banner},
         ".",
         {{"day", "past"},
          {"day_diff", "-1"},
          {"month", "2024_02-01"},
          {"month_diff", "-1"},
          {"state", "new"},
          {"progress", "0.00"},
          {"available", "1.00"},
          {"user_level", "7"},
          {"level_id", "x"},
          {"source", "banner"},
          {"type", "start"},
          {"module_ver", "3.1.4"}}},
        {"in progress, the culture's decimal sign",
         Date(2024, 4, 15),
         {Date(2024, 4, 2), 0.4f, 3, "", "y", PlayClickSource::win_screen},
         ",",
         {{"day", "past"},
          {"day_diff", "-13"},
          {"month", "2024_04-01"},
          {"month_diff", "0"},
          {"state", "inprogress"},
          {"progress", "0,10"},
          {"available", "0,50"},
          {"user_level", ""},
          {"level_id", "y"},
          {"source", "win_screen"},
          {"type", "start"},
          {"module_ver", "3.1.4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would find two events and fail the count in Only.
        _analytics->Clear();
        // The day and month differences are measured from this clock, so it has to be set before
        // the event is sent.
        SetNow(c.today);
        DailyChallengeAnalytics::CalendarPlay(c.report, c.decimalSign);
        EXPECT_EQ(Only("dc_calendar_play"), c.expected);
    }
}

TEST_F(Analytics, ErrorMessagesKeepTheirFirst32CodePoints) {
    struct Case {
        std::string context;
        std::string message;
    };
    const std::string path(70, 'p');
    // The limit of 32 includes the "4:" prefix, which leaves 30 for the text. In the last case the
    // three accented-word characters take 5 bytes but count as 3, so 27 more fit: 2 + 3 + 27 = 32.
    // Counting bytes would leave room for only 25.
    const Case cases[] = {
        {path + "::IOException", "4:" + std::string(30, 'p')},
        {"short", "4:short"},
        {"\xC3\xA9t\xC3\xA9" + path, "4:\xC3\xA9t\xC3\xA9" + std::string(27, 'p')},
    };
    for (const Case& c : cases) {
        _analytics->Clear();
        DailyChallengeAnalytics::Error(ErrorType::os, ErrorCode::DeleteFile, c.context);
        EXPECT_EQ(Only("dc_error"),
                  (Params{{"type", "os"}, {"message", c.message}, {"module_ver", "3.1.4"}}));
    }
}

TEST_F(Analytics, OtherEventsSendTheirParametersInOrder) {
    // The -2 of both later differences comes from this date: March is two months before May, and
    // the 18th two days before the 20th.
    SetNow(Date(2024, 5, 20, 10));
    // A state that is not given is still sent, as an empty value.
    DailyChallengeAnalytics::CalendarShow(ShowCalendarPlacement::banner, std::nullopt);
    DailyChallengeAnalytics::CalendarMonthShow(Date(2024, 5, 1), CalendarMoving::arrow_tap);
    DailyChallengeAnalytics::CalendarCupGot(2, Date(2024, 3, 1), "12");
    DailyChallengeAnalytics::DownloadPackFinish(77, false, "Timeout");
    // The 1.25 at the end goes out as issue "100", not "125".
    DailyChallengeAnalytics::LoseScreen(
        {true, "avatars/coins", "dc_2024.5.18", Date(2024, 5, 18), SelectedDay::past, 1.25f});
    EXPECT_EQ(Only("dc_calendar_show"), (Params{{"from", "banner"}, {"state", ""}, {"module_ver", "3.1.4"}}));
    EXPECT_EQ(Only("dc_calendar_month_show"),
              (Params{{"month", "2024_05"}, {"by", "arrow_tap"}, {"module_ver", "3.1.4"}}));
    EXPECT_EQ(Only("dc_calendar_cupGot"), (Params{{"count", "2"},
                                                  {"month_diff", "-2"},
                                                  {"month", "2024_03"},
                                                  {"user_level", "12"},
                                                  {"module_ver", "3.1.4"}}));
    EXPECT_EQ(Only("dc_download_pack_finish"),
              (Params{{"id", "77"}, {"success", "0"}, {"error", "Timeout"}, {"module_ver", "3.1.4"}}));
    // The month is written with dashes here, while the month and cup events use "2024_05" and
    // calendar play "2024_03-01". Each event has its own format, so one shared formatter would
    // change what is sent.
    EXPECT_EQ(Only("dc_lose_screen"), (Params{{"type", "widget"},
                                              {"issue", "100"},
                                              {"widgets", "avatars/coins"},
                                              {"level_id", "dc_2024.5.18"},
                                              {"month", "2024-05-01"},
                                              {"day", "past"},
                                              {"day_diff", "-2"},
                                              {"module_ver", "3.1.4"}}));
}

TEST_F(Analytics, HandledExceptionsCarryTheModule) {
    DailyChallengeAnalytics::SendGameHandledException("SetSyncData", GameHandledException::parse_error,
                                                      "SetSyncData", "bad");
    DailyChallengeAnalytics::SendGameHandledException("ModuleData", GameHandledException::read_exception);
    const std::vector<Fakes::RecordedEvent> events = _analytics->EventsNamed("game_handled_exception");
    // Stops before the two indexed reads below if an event is missing.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Params, (Params{{"module", "dailychallenge"},
                                        {"version", "3.1.4"},
                                        {"source", "SetSyncData"},
                                        {"reason", "parse_error"},
                                        {"object", "SetSyncData"},
                                        {"message", "bad"}}));
    // Object and message are left out altogether when not given, unlike the empty state of the
    // calendar event.
    EXPECT_EQ(events[1].ParamKeys(), (std::vector<std::string>{"module", "version", "source", "reason"}));
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
