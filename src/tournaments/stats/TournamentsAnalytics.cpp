/*
 * Turns each call's arguments into one event through a chain of create, add parameters and send,
 * and keeps nothing between calls. Tournament events start from a shared helper that adds the
 * basic parameters. Deeplinks start a bare event, and handled exceptions are handed to
 * TournamentsReports instead.
 */
#include "tournaments/stats/TournamentsAnalytics.h"

#include "core/api/CorvaneAnalytics.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/TournamentsReports.h"

namespace Corvane::Tallyrun::Tournaments::TournamentsAnalytics {

namespace {
using Platform::CorvaneAnalytics;

// The caller gets a reference to the event under construction and must finish the chain with Send;
// this helper sends nothing.
CorvaneAnalytics& CreateEventWithBasicParams(Event event, std::string_view name) {
    return CorvaneAnalytics::Create(event).AddParam("id", name).AddParam("module_ver", Constants::Version);
}

// Name and number are joined without a separator, so tr_onboarding with step 2 gives
// "tr_onboarding2". The step is neither shifted nor range-checked: where counting starts is up to
// the caller.
std::string WithStep(PopupType type, std::int32_t step) {
    return std::string(Base::NameOf(type)) + std::to_string(step);
}
} // namespace

void TournamentCalibrationFinish(std::string_view name, std::int32_t gamesCount, std::int32_t scoreGroup,
                                 std::int32_t timezone) {
    // The parameter keys differ from the argument names: the games count travels as "loc" and the
    // score group as "skill_group". Renaming an argument is harmless, renaming a key changes the
    // event.
    CreateEventWithBasicParams(Event::tournaments_calibration_finish, name)
        .AddParam("loc", gamesCount)
        .AddParam("skill_group", scoreGroup)
        .AddParam("time_zone", timezone)
        .Send(false, "TournamentCalibrationFinish");
}

void TournamentScreen(std::string_view name, PopupType type, std::string_view from, std::int32_t number) {
    // The return comes before the event is created, so no unsent event is left behind.
    if (type == PopupType::tr_banner) {
        return;
    }
    // The event is held by reference because one parameter depends on the type; AddParam changes
    // it in place, so its result can be ignored below.
    auto& event = CreateEventWithBasicParams(Event::tournaments_screen, name)
                      .AddParam("screen", Base::NameOf(type))
                      .AddParam("placement", from);
    if (type == PopupType::tr_calibration) {
        // The number is sent as text, 0 included; for other types the argument is dropped.
        event.AddParam("number", std::to_string(number));
    }
    event.Send(false, "TournamentScreen");
}

void TournamentScreenWithStep(std::string_view name, PopupType type, std::string_view from,
                              std::int32_t step) {
    if (type != PopupType::tr_onboarding) {
        return;
    }
    CreateEventWithBasicParams(Event::tournaments_screen, name)
        .AddParam("screen", WithStep(type, step))
        .AddParam("placement", from)
        .Send(false, "TournamentScreenWithStep");
}

void TournamentScreenAction(std::string_view name, PopupType type, CloseAction action) {
    CreateEventWithBasicParams(Event::tournaments_screen_action, name)
        .AddParam("action", Base::NameOf(action))
        .AddParam("screen", Base::NameOf(type))
        .Send(false, "TournamentScreenAction");
}

void TournamentScreenActionWithStep(std::string_view name, PopupType type, CloseAction action,
                                    std::int32_t step) {
    // Unlike the stepped screen event, this one accepts any popup type and adds the step to its
    // name.
    CreateEventWithBasicParams(Event::tournaments_screen_action, name)
        .AddParam("action", Base::NameOf(action))
        .AddParam("screen", WithStep(type, step))
        .Send(false, "TournamentScreenActionWithStep");
}

void TournamentFinish(std::string_view name, std::string_view medalSum, std::string_view positionSum,
                      std::string_view medalBest, std::string_view positionBest) {
    // All four values are ready-made text of the same type, so swapped arguments would still
    // compile. They alternate medal and place, first for the sum board and then for the best one.
    CreateEventWithBasicParams(Event::tournaments_finish, name)
        .AddParam("award_sum", medalSum)
        .AddParam("place_sum", positionSum)
        .AddParam("award_best", medalBest)
        .AddParam("place_best", positionBest)
        .Send(false, "TournamentFinish");
}

void DownLoadError(std::string_view name, std::string_view message) {
    CreateEventWithBasicParams(Event::tournaments_download_error, name)
        .AddParam("content", "resources")
        .AddParam("message", message)
        .Send(false, "DownLoadError");
}

void ContentError(std::string_view name) {
    CreateEventWithBasicParams(Event::tournaments_content_error, name)
        .AddParam("content", "resources")
        .Send(false, "ContentError");
}

void NewTournament(std::string_view name, std::string_view state) {
    CreateEventWithBasicParams(Event::tournaments_new, name)
        .AddParam("state", state)
        .Send(false, "NewTournament");
}

void ShowBannerFirst(std::string_view name) {
    CreateEventWithBasicParams(Event::tournaments_show_banner_first, name).Send(false, "ShowBannerFirst");
}

void Deeplink(std::string_view url, bool hasTournament) {
    // The address is sent whether or not a tournament was found; the result is 1 or 0 accordingly.
    CorvaneAnalytics::Create(Event::tournaments_deeplink)
        .AddParam("url", url)
        .AddParam("result", hasTournament ? 1 : 0)
        .Send(false, "Deeplink");
}

void GameHandledException(std::string_view source, ExceptionReason reason, std::string_view subject,
                          std::string_view message) {
    const auto reasonName = Platform::NameOf(reason);
    // With a subject the message is passed on even when empty; without one, the other call is used
    // and an empty message becomes no value at all.
    if (!subject.empty()) {
        TournamentsReports::SendGameHandledException(source, reasonName, subject, message);
        return;
    }
    TournamentsReports::SendGameHandledException(source, reasonName,
                                                 message.empty() ? std::nullopt : std::optional(message));
}

} // namespace Corvane::Tallyrun::Tournaments::TournamentsAnalytics
