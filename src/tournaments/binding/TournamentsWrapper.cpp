/*
 * Joins the tournaments controller to the game's services. Construction builds the controller, and
 * Initialize later creates the adapters, subscribes to their events and only then starts the
 * controller with raw pointers to them. After that, finished games flow in through the state
 * sender, while popup requests come back through the UI adapter and are either passed on at once
 * or remembered until the main menu allows them.
 */
#include "tournaments/binding/TournamentsWrapper.h"

#include "l10n/LocalizationControllerBase.h"
#include "tournaments/backend/AppInfoProvider.h"
#include "tournaments/binding/TournamentsAppStateSender.h"
#include "tournaments/binding/TournamentsSimpleJsonProvider.h"
#include "tournaments/binding/TournamentsSoundsAdapter.h"
#include "tournaments/binding/TournamentsUiAdapter.h"
#include "tournaments/content/TournamentsResourceLoader.h"
#include "tournaments/core/IPlayerAvatarController.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/core/TournamentsSubControllersBuilder.h"
#include "tournaments/screens/ITournamentsUiWindows.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments {

TournamentsWrapper::TournamentsWrapper(TournamentsBindingServices services, TournamentsSettings settings)
    : _services(std::move(services)), _settings(std::move(settings)) {
    // The builder's result reaches _controller only after the call returns, so the loader callback
    // works on the root it is handed and not on the member. _services is already filled by then,
    // as it is initialised before this body runs.
    _controller = std::make_unique<TournamentsController>(BuildTournamentsSubControllers(
        {_services.RoutineHost, _services.Link, nullptr}, {}, {},
        [this](TournamentsController& root) { return MakeResourceLoader(root); },
        {_services.Windows.get(), _services.ShowHelpCenter}));
}

std::unique_ptr<ITournamentsResourceLoader>
TournamentsWrapper::MakeResourceLoader(TournamentsController& root) const {
    // Paths, version, bundle name and banner type come from the root, so its sub-controllers for
    // these must exist before this is called.
    TournamentsResourceLoader::Services loader;
    loader.Resources = _services.Resources;
    loader.Paths = root.Paths();
    loader.RoutineHost = _services.RoutineHost;
    loader.AppVersion = root.AppInfo()->AppVersion();
    loader.DefaultBundleDataName = root.AppInfo()->DefaultBundleDataName();
    loader.RequiredBannerType = root.Data()->BannerType();
    loader.Localization = _services.Localization;
    return std::make_unique<TournamentsResourceLoader>(std::move(loader));
}

TournamentsWrapper::~TournamentsWrapper() {
    // The handlers capture this and use the adapters and the controller, so they are dropped
    // first. The controller goes next, while the adapters it holds by raw pointer still exist.
    _subscriptions.clear();
    _controller.reset();
}

void TournamentsWrapper::Initialize() {
    // A second run would replace adapters whose raw pointers the controller already holds, and
    // would subscribe every handler again.
    if (_isInitialized) {
        return;
    }
    _uiAdapter = std::make_unique<TournamentsUiAdapter>(_services.WindowsManager);
    _soundsAdapter = std::make_unique<TournamentsSoundsAdapter>(_services.PlayClickSound);
    // The sender keeps a pointer to _services, which stays valid because the wrapper can be
    // neither copied nor moved.
    _appStateSender = std::make_unique<TournamentsAppStateSender>(_services);
    // Subscribed before the controller starts, so a popup request raised during its start-up is
    // not lost.
    _subscriptions.push_back(_uiAdapter->OnPopupRequested.Subscribe([this] { OnPopupRequested(); }));
    _subscriptions.push_back(
        _uiAdapter->OnPopupRequestCancel.Subscribe([this] { _hasPendingPopup = false; }));
    _subscriptions.push_back(
        _controller->TournamentUpdated.Subscribe([this] { _appStateSender->OnTournamentUpdated.Invoke(); }));
    _oldEntries = std::make_unique<TournamentsSimpleJsonProvider>(_services.TextStore);
    const TournamentsInitializationData data(
        _appStateSender.get(), _uiAdapter.get(), _soundsAdapter.get(), _oldEntries.get(),
        _services.LocalStorage, _services.Requests.get(), _services.IsTablet, _services.Ab,
        _services.Resources, _services.Awards, _services.App, _services.Config, _services.SupportDesk,
        // No legacy progress getter: no earlier build of this game kept tournaments.
        _services.Avatars.get(), {}, false, _services.CustomBanners ? "custom" : "standard");
    _controller->Initialize(data, _settings);
    _isInitialized = true;
}

bool TournamentsWrapper::IsPopupAllowed() const {
    return _services.MainMenuMayShowPopup && _services.MainMenuMayShowPopup();
}

void TournamentsWrapper::OnPopupRequested() {
    if (IsPopupAllowed()) {
        _controller->TryShowPendingPopUp({});
        return;
    }
    // Off the main menu the request is only noted; TryShowPendingPopup picks it up later. Several
    // requests collapse into one flag.
    _hasPendingPopup = true;
}

bool TournamentsWrapper::TryShowPendingPopup() {
    // The menu is asked again here, since it may have changed after the request was noted.
    if (!_hasPendingPopup || !IsPopupAllowed()) {
        return false;
    }
    return _controller->TryShowPendingPopUp({});
}

void TournamentsWrapper::OnLevelCompleted(std::int32_t score) {
    // The sender exists only after Initialize; a score that comes earlier is dropped.
    if (_appStateSender) {
        _appStateSender->OnLevelCompleted().Invoke(score);
    }
}

std::optional<TournamentEvent> TournamentsWrapper::CurrentTournament() const {
    return _controller->CurrentTournament();
}

ITournamentsController* TournamentsWrapper::Controller() {
    return _controller.get();
}

} // namespace Corvane::Tallyrun::Tournaments
