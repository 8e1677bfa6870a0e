#pragma once

#include "base/EnumNames.h"
#include "core/runtime/DateTime.h"
#include "session/api/daily_challenge/PlayClickSource.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::DailyChallenge {

// Parameter values of the module's events: each member's name is the text sent.
enum class LoadingState { loading, ready, local, error };
enum class PopupReason { no_internet, no_content, incorrect_date };
enum class ShowCalendarPlacement { banner, start_screen, game_screen, win_screen, awards };
enum class CalendarMoving { swipe, arrow_tap, show_calendar };
enum class SelectedDay { current, past };
enum class SelectedDayState { new_ = 0, inprogress, completed };
enum class PlayClickType { start, restart };
enum class LoseScreenAction { restart, calendar, back };
enum class ErrorType { dc_content, cup, os, dc_content_local };
enum class ToastScreen { cup, calendar };
enum class DailyChallengeToastType { error, offline };
enum class GameHandledException {
    no_data,
    invalid_value,
    parse_error,
    serialize_error,
    no_file,
    read_exception,
    write_exception,
    download_error,
};
// Sent as its number.
enum class ErrorCode {
    CantParseServerTime = 1,
    WriteToFile = 2,
    ApplyUpdates = 3,
    DeleteFile = 4,
    ContentIsNotValid = 5,
    CantParseContent = 6,
    CantParseCdn = 7,
    EmptyCdnList = 8,
    NoExpectedData = 9,
    RequestFailed = 10,
};

constexpr auto EnumNames(LoadingState) {
    return std::to_array<Base::EnumName<LoadingState>>({{LoadingState::loading, "loading"},
                                                        {LoadingState::ready, "ready"},
                                                        {LoadingState::local, "local"},
                                                        {LoadingState::error, "error"}});
}
constexpr auto EnumNames(PopupReason) {
    return std::to_array<Base::EnumName<PopupReason>>({{PopupReason::no_internet, "no_internet"},
                                                       {PopupReason::no_content, "no_content"},
                                                       {PopupReason::incorrect_date, "incorrect_date"}});
}
constexpr auto EnumNames(ShowCalendarPlacement) {
    using P = ShowCalendarPlacement;
    return std::to_array<Base::EnumName<P>>({{P::banner, "banner"},
                                             {P::start_screen, "start_screen"},
                                             {P::game_screen, "game_screen"},
                                             {P::win_screen, "win_screen"},
                                             {P::awards, "awards"}});
}
constexpr auto EnumNames(CalendarMoving) {
    return std::to_array<Base::EnumName<CalendarMoving>>({{CalendarMoving::swipe, "swipe"},
                                                          {CalendarMoving::arrow_tap, "arrow_tap"},
                                                          {CalendarMoving::show_calendar, "show_calendar"}});
}
constexpr auto EnumNames(SelectedDay) {
    return std::to_array<Base::EnumName<SelectedDay>>(
        {{SelectedDay::current, "current"}, {SelectedDay::past, "past"}});
}
constexpr auto EnumNames(SelectedDayState) {
    return std::to_array<Base::EnumName<SelectedDayState>>({{SelectedDayState::new_, "new"},
                                                            {SelectedDayState::inprogress, "inprogress"},
                                                            {SelectedDayState::completed, "completed"}});
}
constexpr auto EnumNames(PlayClickType) {
    return std::to_array<Base::EnumName<PlayClickType>>(
        {{PlayClickType::start, "start"}, {PlayClickType::restart, "restart"}});
}
constexpr auto EnumNames(LoseScreenAction) {
    return std::to_array<Base::EnumName<LoseScreenAction>>({{LoseScreenAction::restart, "restart"},
                                                            {LoseScreenAction::calendar, "calendar"},
                                                            {LoseScreenAction::back, "back"}});
}
constexpr auto EnumNames(ErrorType) {
    return std::to_array<Base::EnumName<ErrorType>>({{ErrorType::dc_content, "dc_content"},
                                                     {ErrorType::cup, "cup"},
                                                     {ErrorType::os, "os"},
                                                     {ErrorType::dc_content_local, "dc_content_local"}});
}
constexpr auto EnumNames(ToastScreen) {
    return std::to_array<Base::EnumName<ToastScreen>>(
        {{ToastScreen::cup, "cup"}, {ToastScreen::calendar, "calendar"}});
}
constexpr auto EnumNames(DailyChallengeToastType) {
    return std::to_array<Base::EnumName<DailyChallengeToastType>>(
        {{DailyChallengeToastType::error, "error"}, {DailyChallengeToastType::offline, "offline"}});
}
constexpr auto EnumNames(GameHandledException) {
    using G = GameHandledException;
    return std::to_array<Base::EnumName<G>>({{G::no_data, "no_data"},
                                             {G::invalid_value, "invalid_value"},
                                             {G::parse_error, "parse_error"},
                                             {G::serialize_error, "serialize_error"},
                                             {G::no_file, "no_file"},
                                             {G::read_exception, "read_exception"},
                                             {G::write_exception, "write_exception"},
                                             {G::download_error, "download_error"}});
}

// The game's report of a started daily level and what the module knows of
// its month, from which "dc_calendar_play" is computed.
struct CalendarPlayReport {
    Core::DateTime Date;   // the played day at 00:00
    float Progress = 0.0f; // the day's progress as the game reports it
    int CompletedDays = 0; // complete days of the date's month
    std::string UserLevel;
    std::string LevelId;
    PlayClickSource Source = PlayClickSource::calendar;
};

// The module's "dc_" events, each ending with "module_ver" "3.1.4", and its
// handled-exception report. Sent at once without the consent parameters.
// `decimalSign` is the culture's (the number formatter's) for "{0:F2}" values.
namespace DailyChallengeAnalytics {

// "{0:F2}" of `value` with `decimalSign`.
std::string FormatF2(double value, std::string_view decimalSign);
// "{0:0000}_{1:00}" of the date's year and month.
std::string MonthUnderscore(const Core::DateTime& date);

// `state` none for local packs (sent as the empty text).
void CalendarShow(ShowCalendarPlacement from, std::optional<LoadingState> state);
void CalendarInfoShow();
void CalendarMonthShow(const Core::DateTime& month, CalendarMoving by);
void CalendarPlay(const CalendarPlayReport& report, std::string_view decimalSign);
void CalendarCupGot(int receivedCups, const Core::DateTime& cupMonth, std::string_view userLevel);
// `error` empty on success.
void DownloadCatalogFinish(const Core::DateTime& from, const Core::DateTime& to, bool success,
                           std::string_view error);
void DownloadPackStart(std::uint32_t fileId);
void DownloadPackFinish(std::uint32_t fileId, bool success, std::string_view error);
void Banner(std::optional<LoadingState> state);
void NoContent(PopupReason reason);
// "message": the code's number, ":" and the context, cut to 32 code points.
void Error(ErrorType type, ErrorCode code, std::string_view context);

// What the daily result screens report of the played level.
struct ResultScreenReport {
    bool WithWidgets = false;
    std::string Widgets; // names joined by "/"
    std::string LevelId;
    Core::DateTime Day; // the played day at 00:00
    SelectedDay Selected = SelectedDay::current;
    float Progress = 0.0f; // the lose screen's level progress, 0 to 1
};
void LoseScreen(const ResultScreenReport& report);
void WinScreen(const ResultScreenReport& report);
void LoseScreenClose(bool withWidgets, LoseScreenAction action);
void ToastShow(ToastScreen screen, DailyChallengeToastType type);

// "game_handled_exception" with "module" "dailychallenge" and "version"
// "3.1.4"; "object" and "message" only when given.
void SendGameHandledException(std::string_view source, GameHandledException reason,
                              std::optional<std::string_view> object = std::nullopt,
                              std::optional<std::string_view> message = std::nullopt);

} // namespace DailyChallengeAnalytics

} // namespace Corvane::Tallyrun::DailyChallenge
