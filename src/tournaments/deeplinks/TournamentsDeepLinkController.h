#pragma once

#include "tournaments/deeplinks/BaseDeepLink.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {

class ITournamentsUiWindows;
class TournamentsUiController;

// Opens the current tournament's screen from a link whose target is
// "tournaments" or "universal". A link taken while the leaderboards are
// open is consumed without opening anything. Main thread only.
class TournamentsDeepLinkController {
public:
    // Both outlive this; `windows` may be null (no windows yet).
    TournamentsDeepLinkController(TournamentsUiController& ui, ITournamentsUiWindows* windows);

    // True when the link was consumed; false lets the game's routing pass
    // it on to the events.
    bool OpenTournamentsScreenFromDeeplink(std::string_view text);
    bool ProceedDeepLink(const std::optional<BaseDeepLink>& link);

private:
    TournamentsUiController& _ui;
    ITournamentsUiWindows* _windows;
    const std::vector<std::string> _tournamentsDeepLinks{"tournaments", "universal"};
};

} // namespace Corvane::Tallyrun::Tournaments
