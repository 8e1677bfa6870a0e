/*
 * Starts the tournaments module behind a remote switch and holds the pieces it runs on.
 * Initialize() copies the services and settings, then Start() sets up the saved files, runs the
 * migrations, stamps the version and calls the builder that fills _parts. An exception caught on
 * the way undoes it all through Drop(). The forwarding methods test their sub-controller first, so
 * they can be called in any state and answer null or false, or do nothing.
 */
#include "tournaments/core/TournamentsController.h"

#include "tournaments/backend/AppInfoProvider.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/content/ITournamentsResourceLoader.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/TournamentsReports.h"
#include "tournaments/deeplinks/TournamentsDeepLinkController.h"
#include "tournaments/event/TournamentsEventController.h"
#include "tournaments/migration/MigrateToTournamentModuleCommand.h"
#include "tournaments/migration/TournamentsMigrateTo21Command.h"
#include "tournaments/migration/TournamentsMigrateToLocalStorageCommand.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAwardsController.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/stats/TournamentsStatsEventsController.h"

#include <exception>

namespace Corvane::Tallyrun::Tournaments {

// Defined here, where the sub-controller headers are included: the unique_ptr members point to
// types that the header only forward-declares, and deleting them needs the full types.
TournamentsSubControllers::TournamentsSubControllers() = default;
TournamentsSubControllers::~TournamentsSubControllers() {
    Clear();
}

// The deep links and the screens go first, then the two subscriptions, so no feed is still
// connected when the avatar and statistics controllers are destroyed. Safe to repeat: resetting an
// empty pointer does nothing.
void TournamentsSubControllers::Clear() {
    DeepLinks.reset();
    Ui.reset();
    StatsFeed.Reset();
    AvatarsFeed.Reset();
    Avatars.reset();
    EventController.reset();
    Awards.reset();
    Loader.reset();
    Backend.reset();
    Clock.reset();
    Stats.reset();
    AppInfo.reset();
}

TournamentsController::TournamentsController(SubControllersBuilder buildSubControllers)
    : _buildSubControllers(std::move(buildSubControllers)) {}

// Clears the parts while the data, settings and paths still exist, as the parts reach them through
// this object.
TournamentsController::~TournamentsController() {
    _parts.Clear();
}

void TournamentsController::Initialize(const TournamentsInitializationData& initializationData,
                                       const TournamentsSettings& settings) {
    if (_isEnabled || _failed) {
        return;
    }
    // Reads the switch from the argument because _data is still empty. Nothing is stored on a no,
    // which is why a later call can ask again.
    if (!settings.GetTournamentsEnabled(initializationData.ConfigController())) {
        return;
    }
    _data.emplace(initializationData);
    _settings.emplace(settings);
    // Set before Start(), so the builder already sees IsEnabled() as true and a nested
    // Initialize() returns at once.
    _isEnabled = true;
    try {
        Start();
    } catch (const std::exception& exception) {
        // A half-built module would run the whole session; an inert one is safe.
        Drop();
        // Drop() has just cleared _isEnabled, so this flag alone stops the next Initialize() from
        // trying again.
        _failed = true;
        TournamentsReports::SendGameHandledException("TournamentsController.Initialize", "exception",
                                                     exception.what());
    }
}

void TournamentsController::Start() {
    _paths = std::make_unique<TournamentsPaths>(_data->LocalStorage());
    Migration::TournamentsMigrateToLocalStorageCommand(_data->DataProvider(), *_paths).Execute();
    _persistentData = _paths->Wrapper<CommonPersistentDataWrapper>();
    // Runs before ModuleVersion is overwritten below, so the command can still see the version
    // stored earlier. If it throws, the new version is not stamped.
    Migration::TournamentsMigrateTo21Command(*_paths, *_persistentData, Constants::Version).Execute();
    _persistentData->Data()->ModuleVersion = std::string(Constants::Version);
    // Synchronous by design; a failed write is reported by the store.
    (void)_persistentData->Write();
    // Calling an empty std::function would throw and fail the start-up, hence the test.
    if (_buildSubControllers) {
        _buildSubControllers(*this);
    }
}

void TournamentsController::Drop() {
    _parts.Clear();
    _persistentData.reset();
    _paths.reset();
    _settings.reset();
    _data.reset();
    _isEnabled = false;
}

Events::TournamentEvent* TournamentsController::CurrentTournamentEvent() const {
    return _parts.EventController ? _parts.EventController->CurrentTournament() : nullptr;
}

std::optional<TournamentEvent> TournamentsController::CurrentTournament() const {
    if (!_parts.EventController || !_parts.EventController->HasTournament()) {
        return std::nullopt;
    }
    // The dereference relies on HasTournament() being true only while CurrentTournament() is not
    // null.
    const Events::TournamentEvent& current = *_parts.EventController->CurrentTournament();
    return TournamentEvent{current.Id, current.StartDate};
}

// Without the UI controller the result is false and onClosed is not called, so a caller must not
// wait for it.
bool TournamentsController::TryShowPendingPopUp(const std::function<void()>& onClosed) {
    return _parts.Ui && _parts.Ui->TryShowPendingPopUp(onClosed);
}

bool TournamentsController::OpenTournamentsScreenFromDeeplink(const std::string& deeplink) {
    return _parts.DeepLinks && _parts.DeepLinks->OpenTournamentsScreenFromDeeplink(deeplink);
}

void TournamentsController::MigrateToTournamentsModule(const Migration::TournamentsHandOverData* handOver) {
    if (_paths) {
        Migration::MigrateToTournamentModuleCommand::Execute(handOver, *_paths);
    }
}

bool TournamentsController::IsCurrentTournamentActive() const {
    return _parts.EventController && _parts.EventController->HasActiveAndVisibleTournament();
}

// A setter, despite its name. Without an event controller the value is dropped, not kept for
// later.
void TournamentsController::IsBannerActive(bool isActive) {
    if (_parts.EventController) {
        _parts.EventController->IsBannerActive = isActive;
    }
}

} // namespace Corvane::Tallyrun::Tournaments
