#pragma once

#include <functional>
#include <memory>

#include "tournaments/backend/AppInfoProvider.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/core/TournamentsController.h"

namespace Corvane::Tallyrun::Tournaments {

// The module's sub-controllers in their start-up order, wired to the root's
// events; the server session authenticates last. `version` stands in for
// the application's version when given. `beforeAuthenticate` subscribes the
// session's listeners once everything is built and before the session
// authenticates. `makeLoader` makes the content loader of the current
// tournament; without one no event controller is made.
using ResourceLoaderFactory = std::function<std::unique_ptr<ITournamentsResourceLoader>(TournamentsController&)>;
TournamentsController::SubControllersBuilder BuildTournamentsSubControllers(
    TournamentsBackendController::Services services, AppInfoProvider::VersionSource version = {},
    std::function<void(TournamentsController&)> beforeAuthenticate = {}, ResourceLoaderFactory makeLoader = {});

} // namespace Corvane::Tallyrun::Tournaments
