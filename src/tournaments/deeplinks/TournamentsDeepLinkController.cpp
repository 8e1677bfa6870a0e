/*
 * Turns a link's text into an attempt to open the current tournament's screen and reports the
 * outcome to analytics. The bool tells the caller whether the link was used up.
 */
#include "tournaments/deeplinks/TournamentsDeepLinkController.h"

#include "tournaments/screens/ITournamentsUiWindows.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/stats/TournamentsAnalytics.h"

namespace Corvane::Tallyrun::Tournaments {

TournamentsDeepLinkController::TournamentsDeepLinkController(TournamentsUiController& ui,
                                                             ITournamentsUiWindows* windows)
    : _ui(ui), _windows(windows) {}

bool TournamentsDeepLinkController::OpenTournamentsScreenFromDeeplink(std::string_view text) {
    return ProceedDeepLink(BaseDeepLink::ParseDeepLink(text, _tournamentsDeepLinks));
}

bool TournamentsDeepLinkController::ProceedDeepLink(const std::optional<BaseDeepLink>& link) {
    // The null test has to come before the call through the pointer.
    if (!link || !_windows || !_windows->IsAvailable()) {
        return false;
    }
    if (_windows->IsLeaderboardsOpen()) {
        return true;
    }
    const bool opened = _ui.OpenCurrentTournamentInfoScreen({}, "deeplink", true);
    // Failed openings are reported too; links dropped by the checks above are not.
    TournamentsAnalytics::Deeplink(link->Target, opened);
    return opened;
}

} // namespace Corvane::Tallyrun::Tournaments
