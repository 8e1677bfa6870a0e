#pragma once

#include <functional>

#include "tournaments/backend/AppInfoProvider.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/core/TournamentsController.h"

namespace Corvane::Tallyrun::Tournaments {

// The module's sub-controllers in their start-up order, wired to the root's
// events; the server session authenticates last. `version` stands in for
// the application's version when given. `beforeAuthenticate` subscribes the
// session's listeners once everything is built and before the session
// authenticates (the current tournament's side comes with its controller).
TournamentsController::SubControllersBuilder BuildTournamentsSubControllers(
    TournamentsBackendController::Services services, AppInfoProvider::VersionSource version = {},
    std::function<void(TournamentsController&)> beforeAuthenticate = {});

} // namespace Corvane::Tallyrun::Tournaments
