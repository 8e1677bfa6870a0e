/*
 * Decides what the menu scene shows first and routes deep links while it is up. StartRoutine takes
 * the args left by the previous scene and opens an event screen or the main menu, the latter with
 * the daily calendar over it where the args call for one. It then hands the deep link controller
 * two probes of the windows and activates a link after one yield. Later, a closing window may
 * start RouteKeptLinkRoutine, which waits for the main menu to take input and tries the kept link
 * again. OnUnload undoes the ties to the windows.
 */
#include "app/scenes/MenuSceneController.h"

#include "app/context/ProjectServices.h"
#include "app/context/standins/SkippedStep.h"
#include "app/deeplinks/DeepLinkController.h"
#include "app/notifications/LocalNotificationsPlanner.h"
#include "app/scenes/IMenuSceneWindows.h"
#include "core/api/IGlobalParametersController.h"
#include "daily_challenge/game/DailyChallengeWrapper.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"
#include "events/framework/api/IEventsPublicApiUi.h"
#include "records/game/GameProfileManager.h"
#include "records/game/MainWindowArgs.h"
#include "session/api/events/EventsCoreGameData.h"
#include "session/preparation/GameManager.h"
#include "ui/runtime/SceneHelper.h"

#include <array>
#include <optional>
#include <utility>

namespace Corvane::Tallyrun {

Engine::Routine MenuSceneController::StartRoutine() {
    co_yield BaseSceneController::StartRoutine();
    const auto gameManager = FindService<Gameplay::GameManager>();
    const auto profile = FindService<Data::GameProfileManager>();
    if (!gameManager || !profile) {
        throw Base::ArgumentNullException(!gameManager ? "GameManager" : "GameProfileManager");
    }
    if (const auto globalParameters = FindService<IGlobalParametersController>()) {
        globalParameters->ResetGameId();
    }
    _deepLinks = FindService<DeepLinkController>();
    const std::shared_ptr<Data::MainWindowArgs> args = profile->GetMainWindowArgs();
    // Taken once: args left in the profile would steer the next visit to the menu as well.
    profile->ClearMainWindowArgs();
    gameManager->PrepareGame(Gameplay::GameType::Default);
    // May be null; the main menu is then reported as skipped and no probes are set.
    _windows = Core::DI::ProjectContext::TryGetInstance<IMenuSceneWindows>();
    // The main menu is also the fallback for an event screen that fails to open, and only on this
    // path is the calendar considered.
    if (!(args && OpenEventScreen(*args))) {
        if (_windows) {
            _windows->OpenMainMenu();
        } else {
            StandIns::Skipped("main menu");
        }
        if (args && args->GameType() == Gameplay::GameType::Daily) {
            OpenCalendarAfterDay(*args);
        }
    }
    if (_deepLinks && _windows) {
        // The probes hold their own shared pointers, so the windows stay alive until OnUnload
        // replaces the probes with nullopt.
        _deepLinks->SetMainScreen(DeepLinkController::MainScreen{
            [windows = _windows] { return windows->IsMainScreenOnTop(); },
            [windows = _windows] { return windows->IsTopWindowSubscribed(); }});
        _windowClosed = _windows->SubscribeWindowClosed([this] {
            // The flag is set before the coroutine starts, so further windows closing during its
            // wait do not start a second one.
            if (!_routing && _deepLinks && _deepLinks->DeepLink()) {
                _routing = true;
                StartCoroutine(RouteKeptLinkRoutine());
            }
        });
    }
    co_yield nullptr;
    if (_deepLinks) {
        _deepLinks->ActivateDeepLink(true);
    }
    if (const auto notifications = FindService<Notifications::LocalNotificationsPlanner>()) {
        notifications->UpdateLaunchNotification();
    }
}

bool MenuSceneController::OpenEventScreen(const Data::MainWindowArgs& args) {
    // Gives null both for absent game data and for data of another kind; either way the caller
    // opens the main menu.
    const auto* game = dynamic_cast<const Events::EventsCoreGameData*>(args.GameData().get());
    if (!game) {
        return false;
    }
    // A team race finished (not left with back) shows its result in the
    // main menu.
    const auto type = static_cast<Gameplay::GameType>(game->Request().EventType);
    // A finished team race stops here, while one left with back goes on to its event screen, as do
    // the other event types.
    if ((type == Gameplay::GameType::TeamRace || type == Gameplay::GameType::TeamRaceNoTeam) &&
        !args.IsBackFromGameScreen()) {
        return false;
    }
    const auto events = FindService<Events::IEventsPublicApiUi>();
    return events && events->OpenEventScreen(game->Request(), "g_event_gamescreen", false);
}

void MenuSceneController::OpenCalendarAfterDay(const Data::MainWindowArgs& args) {
    namespace DC = DailyChallenge;
    const auto module = FindService<DC::DailyChallengeWrapper>();
    if (!_windows || !module) {
        return;
    }
    // A day started from the banner and left from its game goes back to
    // the main menu, where the banner is.
    const bool fromGame = args.IsBackFromGameScreen();
    // Applies only to a day left midway: one started from the banner and finished still gets the
    // calendar.
    if (fromGame && module->AppStateSender()->GetPlayClickSource() == DC::PlayClickSource::banner) {
        return;
    }
    // The result screen's star, taken once: the calendar's star flies from it.
    std::optional<std::array<Engine::Vector2, 2>> star;
    // The corners are cleared even when the player left the game, so that old ones cannot feed a
    // later visit. Four numbers make two points: 10, 20, 110, 120 become (10, 20) and (110, 120).
    if (const auto corners = std::exchange(module->Corners, std::nullopt); corners && !fromGame) {
        star = std::array<Engine::Vector2, 2>{Engine::Vector2{(*corners)[0], (*corners)[1]},
                                              Engine::Vector2{(*corners)[2], (*corners)[3]}};
    }
    _windows->OpenDailyChallengeCalendar({.Placement = fromGame ? DC::ShowCalendarPlacement::game_screen
                                                                : DC::ShowCalendarPlacement::win_screen,
                                          .StarCorners = star});
}

Engine::Routine MenuSceneController::RouteKeptLinkRoutine() {
    // The main menu takes input again once the popup's close has played.
    constexpr int MostFrames = 120;
    // The wait is bounded: after 120 frames the link is tried even if the menu is not ready. An
    // unload during the wait empties _windows, which ends the loop and skips the activation below.
    for (int i = 0;
         i < MostFrames && _windows && !(_windows->IsMainScreenOnTop() && _windows->IsTopWindowSubscribed());
         ++i) {
        co_yield nullptr;
    }
    // Cleared before the activation, so a window closing from then on can start a new routine.
    _routing = false;
    if (_deepLinks && _windows) {
        _deepLinks->ActivateDeepLink(false);
    }
}

// Null until StartRoutine has found the windows, and again after OnUnload.
VaneUI::IWindowsManager* MenuSceneController::WindowsManager() const {
    return _windows ? _windows->WindowsManager() : nullptr;
}

void MenuSceneController::OnUnload() {
    // The subscription goes first, so no close handler runs while the windows are being let go.
    _windowClosed = {};
    _windows.reset();
    if (_deepLinks) {
        _deepLinks->SetMainScreen(std::nullopt);
    }
}

void MenuSceneController::OnDestroy() {
    // Covers a destroy without an unload before it; after an unload the steps simply repeat with
    // no further effect on the windows.
    OnUnload();
    BaseSceneController::OnDestroy();
}

} // namespace Corvane::Tallyrun
