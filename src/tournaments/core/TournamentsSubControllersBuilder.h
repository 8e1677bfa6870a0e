#pragma once

#include "tournaments/backend/AppInfoProvider.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/core/TournamentsController.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Tournaments {

class ITournamentsUiWindows;

// The module's sub-controllers in their start-up order, wired to the root's
// events; the server session authenticates last. `version` stands in for
// the application's version when given. `beforeAuthenticate` subscribes the
// session's listeners once everything is built and before the session
// authenticates. `makeLoader` makes the content loader of the current
// tournament; without one no event controller is made. With an event
// controller the UI controller and the link controller are made over
// `ui`'s windows; without windows nothing shows and a finished tournament
// closes at once.
using ResourceLoaderFactory =
    std::function<std::unique_ptr<ITournamentsResourceLoader>(TournamentsController&)>;
struct TournamentsUiHooks {
    // Outlives the root; may be null.
    ITournamentsUiWindows* Windows = nullptr;
    // The support desk's help centre; may be empty.
    std::function<void()> ShowHelpCenter;
};
TournamentsController::SubControllersBuilder
BuildTournamentsSubControllers(TournamentsBackendController::Services services,
                               AppInfoProvider::VersionSource version = {},
                               std::function<void(TournamentsController&)> beforeAuthenticate = {},
                               ResourceLoaderFactory makeLoader = {}, TournamentsUiHooks ui = {});

} // namespace Corvane::Tallyrun::Tournaments
