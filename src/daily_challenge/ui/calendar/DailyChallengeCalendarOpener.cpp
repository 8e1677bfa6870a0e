/*
 * Opens the calendar window for its entry points. The request is first applied to the selected
 * month and the window's settings, then the window is opened, and the showing is reported last.
 */
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"

#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "engine/Object.h"
#include "ui/elements/popups/VanePopupController.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarOpener {

namespace {

// The window's popups over the same manager; it may be gone by the tap.
auto PopupOn(VaneUI::IWindowsManager& windows) {
    return [&windows](const Core::DateTime&, DailyChallengeVanePopupData popup) {
        // The first button's handler is replaced whatever the popup came with, so a tap closes the
        // popup on the manager that opened it.
        popup.Button1Data.ButtonClick = [&windows] { windows.Close<UiElements::VanePopupController>(true); };
        windows.Open<UiElements::VanePopupController>(static_cast<const UiElements::VanePopupData&>(popup),
                                                      true);
    };
}

} // namespace

bool OpenCalendar(VaneUI::IWindowsManager& windows, DailyChallengeController& root,
                  DailyChallengeCalendarWindowSettings settings, OpenRequest request) {
    DailyChallengeCalendarDataController* calendar = root.IsInitialized() ? root.Calendar() : nullptr;
    if (!calendar) {
        return false;
    }
    if (request.ResetSelectedMonth) {
        calendar->ResetCalendarSelectedMonth();
    }
    // Applied after the reset, so a request with both ends on its explicit month.
    if (request.Month) {
        calendar->SetCalendarSelectedMonth(*request.Month);
    }
    // The request can switch auto-play on but never off, and its star corners replace those in the
    // settings only when present.
    settings.AutoClickPlay = settings.AutoClickPlay || request.AutoClickPlay;
    if (request.StarCorners) {
        settings.StarCorners = request.StarCorners;
    }
    if (!settings.RequestLevelStartError) {
        // A handler supplied by the caller is kept; this is just the default.
        settings.RequestLevelStartError = PopupOn(windows);
    }
    if (!windows.Open<DailyChallengeCalendarWindow>(settings, false)) {
        return false;
    }
    // Reached only once the window has opened, so a failed open is not reported as a show.
    DailyChallengeAnalytics::CalendarShow(request.Placement, root.GetPackLoadingState());
    return true;
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarOpener
