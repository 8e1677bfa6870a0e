#pragma once

#include "base/EnumNames.h"
#include "core/api/CorvaneAnalytics.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Every analytics event of the module, with its names and vocabulary. Each
// operation builds one event and sends it at once, without consent
// parameters. "basic" parameters are "id" (the tournament's name) and then
// "module_ver".
namespace Corvane::Tallyrun::Tournaments::TournamentsAnalytics {

enum class Event : std::int32_t {
    tournaments_calibration_finish = 0,
    tournaments_screen = 1,
    tournaments_screen_action = 2,
    tournaments_finish = 3,
    tournaments_download_error = 4,
    tournaments_new = 5,
    tournaments_show_banner_first = 6,
    tournaments_content_error = 7,
    tournaments_deeplink = 8,
    game_handled_exception = 9,
};

// The "screen" vocabulary.
enum class PopupType : std::int32_t {
    tr_event_reward = 0,
    tr_event_next_time = 1,
    tr_event_calibration = 2,
    tr_screen_sum_tab = 3,
    tr_screen_best_tab = 4,
    tr_screen = 5,
    tr_calibration = 6,
    tr_onboarding = 7,
    tr_banner = 8,
    tr_game = 9,
    tr_lb_anim = 10,
    tr_no_connection = 11,
    tr_avatar_reward = 12,
    tr_avatar_prom = 13,
};

// The "action" vocabulary.
enum class CloseAction : std::int32_t {
    play = 0,
    claim = 1,
    collect = 2,
    continue_ = 3,
    ok = 4,
    back = 5,
    close = 6,
    info = 7,
    done = 8,
    retry = 9,
    apply_avatar = 10,
    later_avatar = 11,
};

// The reasons of "game_handled_exception"; the module sends no_data,
// invalid_value, parse_error and no_file.
using ExceptionReason = Platform::HandledExceptionReason;

constexpr auto EnumNames(Event) {
    return std::to_array<Base::EnumName<Event>>({
        {Event::tournaments_calibration_finish, "tournaments_calibration_finish"},
        {Event::tournaments_screen, "tournaments_screen"},
        {Event::tournaments_screen_action, "tournaments_screen_action"},
        {Event::tournaments_finish, "tournaments_finish"},
        {Event::tournaments_download_error, "tournaments_download_error"},
        {Event::tournaments_new, "tournaments_new"},
        {Event::tournaments_show_banner_first, "tournaments_show_banner_first"},
        {Event::tournaments_content_error, "tournaments_content_error"},
        {Event::tournaments_deeplink, "tournaments_deeplink"},
        {Event::game_handled_exception, "game_handled_exception"},
    });
}

constexpr auto EnumNames(PopupType) {
    return std::to_array<Base::EnumName<PopupType>>({
        {PopupType::tr_event_reward, "tr_event_reward"},
        {PopupType::tr_event_next_time, "tr_event_next_time"},
        {PopupType::tr_event_calibration, "tr_event_calibration"},
        {PopupType::tr_screen_sum_tab, "tr_screen_sum_tab"},
        {PopupType::tr_screen_best_tab, "tr_screen_best_tab"},
        {PopupType::tr_screen, "tr_screen"},
        {PopupType::tr_calibration, "tr_calibration"},
        {PopupType::tr_onboarding, "tr_onboarding"},
        {PopupType::tr_banner, "tr_banner"},
        {PopupType::tr_game, "tr_game"},
        {PopupType::tr_lb_anim, "tr_lb_anim"},
        {PopupType::tr_no_connection, "tr_no_connection"},
        {PopupType::tr_avatar_reward, "tr_avatar_reward"},
        {PopupType::tr_avatar_prom, "tr_avatar_prom"},
    });
}

// `continue` is a keyword: the member has a trailing underscore, the name none.
constexpr auto EnumNames(CloseAction) {
    return std::to_array<Base::EnumName<CloseAction>>({
        {CloseAction::play, "play"},
        {CloseAction::claim, "claim"},
        {CloseAction::collect, "collect"},
        {CloseAction::continue_, "continue"},
        {CloseAction::ok, "ok"},
        {CloseAction::back, "back"},
        {CloseAction::close, "close"},
        {CloseAction::info, "info"},
        {CloseAction::done, "done"},
        {CloseAction::retry, "retry"},
        {CloseAction::apply_avatar, "apply_avatar"},
        {CloseAction::later_avatar, "later_avatar"},
    });
}

void TournamentCalibrationFinish(std::string_view name, std::int32_t gamesCount, std::int32_t scoreGroup,
                                 std::int32_t timezone);
// Nothing for tr_banner; "number" only on tr_calibration.
void TournamentScreen(std::string_view name, PopupType type, std::string_view from, std::int32_t number = 0);
// Only for tr_onboarding: the screen is the type's name followed by the step.
void TournamentScreenWithStep(std::string_view name, PopupType type, std::string_view from,
                              std::int32_t step);
void TournamentScreenAction(std::string_view name, PopupType type, CloseAction action);
void TournamentScreenActionWithStep(std::string_view name, PopupType type, CloseAction action,
                                    std::int32_t step);
void TournamentFinish(std::string_view name, std::string_view medalSum, std::string_view positionSum,
                      std::string_view medalBest, std::string_view positionBest);
void DownLoadError(std::string_view name, std::string_view message);
void ContentError(std::string_view name);
void NewTournament(std::string_view name, std::string_view state);
void ShowBannerFirst(std::string_view name);
// Without the basic parameters.
void Deeplink(std::string_view url, bool hasTournament);
// The object and the message only when not empty.
void GameHandledException(std::string_view source, ExceptionReason reason, std::string_view subject = {},
                          std::string_view message = {});

} // namespace Corvane::Tallyrun::Tournaments::TournamentsAnalytics
