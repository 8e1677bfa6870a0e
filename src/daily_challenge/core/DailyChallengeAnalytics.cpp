/*
 * Turns calendar, download, error and result screen happenings into analytics events. A typical
 * function creates an event, chains its parameters and hands it to SendModuleEvent, which adds the
 * module version and sends it, so nothing can be added after that call. The handled-exception
 * report takes its own path and names its version parameter differently. Day and month differences
 * are measured against the time manager's today at the moment of the call. No state is kept here
 * between calls.
 */
#include "daily_challenge/core/DailyChallengeAnalytics.h"

#include "base/Utf8.h"
#include "core/api/CorvaneAnalytics.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeAnalytics {

using Platform::CorvaneAnalytics;

namespace {

// Counted in code points, and the error number and colon in front of the context use up part of
// it.
constexpr std::size_t ErrorMessageLength = 32;

// Has to be the last step for an event, since it sends as soon as the version is added. The caller
// text names the public function that reports.
void SendModuleEvent(CorvaneAnalytics& event, std::string_view caller) {
    event.AddParam("module_ver", Constants::PackageVersion).Send(false, caller);
}

std::string_view StateText(std::optional<LoadingState> state) {
    // A missing state still yields a parameter, with empty text, so the event keeps the same set
    // of parameters.
    return state ? Base::NameOf(*state) : std::string_view();
}

// Past days are negative: yesterday gives -1, today 0. The day's clock time is dropped first,
// because the division cuts off fractions of a day.
int WholeDaysFromToday(const Core::DateTime& day) {
    return static_cast<int>((day.Date() - DailyChallengeTimeManager::Today()).Ticks() /
                            Core::TimeSpan::TicksPerDay);
}

// The day is fixed to 01, so each date in March 2024 gives 2024-03-01.
std::string MonthDash(const Core::DateTime& date) {
    return fmt::format("{:04}-{:02}-01", date.Year(), date.Month());
}

// Adds what the win and lose screens have in common and returns the same event, so the caller can
// pass it straight on to SendModuleEvent. Parameters specific to one screen are added before this.
CorvaneAnalytics& ResultScreenParams(CorvaneAnalytics& event, const ResultScreenReport& report) {
    return event.AddParam("widgets", report.Widgets)
        .AddParam("level_id", report.LevelId)
        .AddParam("month", MonthDash(report.Day))
        .AddParam("day", report.Selected)
        .AddParam("day_diff", std::to_string(WholeDaysFromToday(report.Day)));
}

std::string_view ScreenType(bool withWidgets) {
    return withWidgets ? "widget" : "default";
}

} // namespace

std::string FormatF2(double value, std::string_view decimalSign) {
    // Half away from zero, as the culture's formatter rounds.
    const double rounded = std::round(value * 100.0) / 100.0;
    std::string text = fmt::format("{:.2f}", rounded);
    // fmt writes a point here whatever the locale, so it is the one character to swap: 0.40 with a
    // comma as sign becomes 0,40. Infinity and NaN print without a point and stay as they are.
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSign);
    }
    return text;
}

std::string MonthUnderscore(const Core::DateTime& date) {
    return fmt::format("{:04}_{:02}", date.Year(), date.Month());
}

void CalendarShow(ShowCalendarPlacement from, std::optional<LoadingState> state) {
    SendModuleEvent(CorvaneAnalytics::Create("dc_calendar_show")
                        .AddParam("from", from)
                        .AddParam("state", StateText(state)),
                    "DailyChallengeAnalytics.CalendarShow");
}

void CalendarInfoShow() {
    SendModuleEvent(CorvaneAnalytics::Create("dc_calendar_info_show"),
                    "DailyChallengeAnalytics.CalendarInfoShow");
}

void CalendarMonthShow(const Core::DateTime& month, CalendarMoving by) {
    SendModuleEvent(CorvaneAnalytics::Create("dc_calendar_month_show")
                        .AddParam("month", MonthUnderscore(month))
                        .AddParam("by", by),
                    "DailyChallengeAnalytics.CalendarMonthShow");
}

// Computes the event from the report and today's date. The progress parameter is the share of
// completed days in the month, while the played day's own progress only decides state and type.
void CalendarPlay(const CalendarPlayReport& report, std::string_view decimalSign) {
    const Core::DateTime today = DailyChallengeTimeManager::Today();
    // Cut to midnight because it is compared with today for equality below; a leftover clock time
    // would turn the current day into a past one.
    const Core::DateTime day = report.Date.Date();
    const int daysInMonth = DateTimeExtensions::DaysInMonth(day);
    const bool complete = Constants::IsComplete(report.Progress);
    // Progress 0 gives new_, 0.5 inprogress and 1 completed. The type parameter follows the same
    // completeness test: a completed day is sent as restart, an untouched one as start.
    const SelectedDayState state = report.Progress > 0.0f && report.Progress < 1.0f
                                       ? SelectedDayState::inprogress
                                   : complete ? SelectedDayState::completed
                                              : SelectedDayState::new_;
    // Share of the month open to play so far. On the 10th of a 30-day month it is 10 / 30, sent as
    // 0.33; for a day in another month it is 1.00. The cast keeps the division from being done in
    // integers.
    const double available =
        DateTimeExtensions::SameMonth(day, today) ? static_cast<double>(today.Day()) / daysInMonth : 1.0;
    // The month text here mixes separators: March 2024 goes out as 2024_03-01, while the result
    // screens send 2024-03-01.
    auto& event =
        CorvaneAnalytics::Create("dc_calendar_play")
            .AddParam("day", day == today ? SelectedDay::current : SelectedDay::past)
            .AddParam("day_diff", std::to_string(WholeDaysFromToday(day)))
            .AddParam("month", MonthUnderscore(day) + "-01")
            .AddParam("month_diff", std::to_string(-DailyChallengeTimeManager::MonthDifference(today, day)))
            .AddParam("state", state)
            .AddParam("progress",
                      FormatF2(static_cast<double>(report.CompletedDays) / daysInMonth, decimalSign))
            .AddParam("available", FormatF2(available, decimalSign))
            .AddParam("user_level", report.UserLevel)
            .AddParam("level_id", report.LevelId)
            .AddParam("source", report.Source)
            .AddParam("type", complete ? PlayClickType::restart : PlayClickType::start);
    SendModuleEvent(event, "DailyChallengeAnalytics.CalendarPlay");
}

void CalendarCupGot(int receivedCups, const Core::DateTime& cupMonth, std::string_view userLevel) {
    // Same argument order and negation as in CalendarPlay, so month_diff has one sign convention
    // in both events. Change them together.
    const int monthDiff =
        -DailyChallengeTimeManager::MonthDifference(DailyChallengeTimeManager::Today(), cupMonth);
    SendModuleEvent(CorvaneAnalytics::Create("dc_calendar_cupGot")
                        .AddParam("count", std::to_string(receivedCups))
                        .AddParam("month_diff", std::to_string(monthDiff))
                        .AddParam("month", MonthUnderscore(cupMonth))
                        .AddParam("user_level", userLevel),
                    "DailyChallengeAnalytics.CalendarCupGot");
}

void DownloadCatalogFinish(const Core::DateTime& from, const Core::DateTime& to, bool success,
                           std::string_view error) {
    // Success travels as the number 1 or 0, not as true or false; the pack event does the same.
    SendModuleEvent(CorvaneAnalytics::Create("dc_download_catalog_finish")
                        .AddParam("from", MonthUnderscore(from))
                        .AddParam("to", MonthUnderscore(to))
                        .AddParam("success", success ? 1 : 0)
                        .AddParam("error", error),
                    "DailyChallengeAnalytics.DownloadCatalogFinish");
}

void DownloadPackStart(std::uint32_t fileId) {
    SendModuleEvent(CorvaneAnalytics::Create("dc_download_pack_start").AddParam("id", fileId),
                    "DailyChallengeAnalytics.DownloadPackStart");
}

void DownloadPackFinish(std::uint32_t fileId, bool success, std::string_view error) {
    SendModuleEvent(CorvaneAnalytics::Create("dc_download_pack_finish")
                        .AddParam("id", fileId)
                        .AddParam("success", success ? 1 : 0)
                        .AddParam("error", error),
                    "DailyChallengeAnalytics.DownloadPackFinish");
}

void Banner(std::optional<LoadingState> state) {
    SendModuleEvent(CorvaneAnalytics::Create("dc_banner").AddParam("state", StateText(state)),
                    "DailyChallengeAnalytics.Banner");
}

void NoContent(PopupReason reason) {
    SendModuleEvent(CorvaneAnalytics::Create("dc_no_content").AddParam("reason", reason),
                    "DailyChallengeAnalytics.NoContent");
}

void Error(ErrorType type, ErrorCode code, std::string_view context) {
    // Cutting happens on code points, not bytes, so a multi-byte UTF-8 character is never split.
    // For code 10 the prefix takes three places, which leaves 29 for the context.
    std::u32string message =
        Base::Utf8::ToCodePoints(std::to_string(static_cast<int>(code)) + ":" + std::string(context));
    // The minimum matters for short messages: resizing them up to the limit would pad them with
    // null characters.
    message.resize(std::min(message.size(), ErrorMessageLength));
    SendModuleEvent(CorvaneAnalytics::Create("dc_error")
                        .AddParam("type", type)
                        .AddParam("message", Base::Utf8::FromCodePoints(message)),
                    "DailyChallengeAnalytics.Error");
}

void LoseScreen(const ResultScreenReport& report) {
    // Held within 0 to 100 before the cast, which is undefined for a value
    // out of int's range; a progress that is no number counts as none.
    const float percent = std::floor(report.Progress * 100.0f);
    // Rounded down, so a level at 0.999 reports 99 and 100 is kept for full progress.
    const int issue = std::isnan(percent) ? 0 : static_cast<int>(std::clamp(percent, 0.0f, 100.0f));
    auto& event = CorvaneAnalytics::Create("dc_lose_screen")
                      .AddParam("type", ScreenType(report.WithWidgets))
                      .AddParam("issue", issue);
    SendModuleEvent(ResultScreenParams(event, report), "DailyChallengeAnalytics.LoseScreen");
}

void WinScreen(const ResultScreenReport& report) {
    auto& event = CorvaneAnalytics::Create("dc_win_screen").AddParam("type", ScreenType(report.WithWidgets));
    SendModuleEvent(ResultScreenParams(event, report), "DailyChallengeAnalytics.WinScreen");
}

void LoseScreenClose(bool withWidgets, LoseScreenAction action) {
    SendModuleEvent(CorvaneAnalytics::Create("dc_lose_screen_close")
                        .AddParam("type", ScreenType(withWidgets))
                        .AddParam("action", action),
                    "DailyChallengeAnalytics.LoseScreenClose");
}

void ToastShow(ToastScreen screen, DailyChallengeToastType type) {
    SendModuleEvent(
        CorvaneAnalytics::Create("dc_toast_show").AddParam("screen", screen).AddParam("type", type),
        "DailyChallengeAnalytics.ToastShow");
}

void SendGameHandledException(std::string_view source, GameHandledException reason,
                              std::optional<std::string_view> object,
                              std::optional<std::string_view> message) {
    // Does not go through SendModuleEvent, so the version is sent as version and there is no
    // module_ver. Optional details are left out when absent, unlike the empty state text of the
    // calendar events.
    CorvaneAnalytics::Create("game_handled_exception")
        .AddParam("module", Constants::PackageName)
        .AddParam("version", Constants::PackageVersion)
        .AddParam("source", source)
        .AddParam("reason", Base::NameOf(reason))
        .AddParamIfNotNull("object", object)
        .AddParamIfNotNull("message", message)
        .Send(false, "DailyChallengeAnalytics.SendGameHandledException");
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeAnalytics
