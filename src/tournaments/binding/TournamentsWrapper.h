#pragma once

#include "base/Event.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "tournaments/binding/TournamentsBindingServices.h"
#include "tournaments/core/TournamentsSettings.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Tournaments {

class ITournamentsResourceLoader;
class TournamentsAppStateSender;
class TournamentsController;
class TournamentsSimpleJsonProvider;
class TournamentsSoundsAdapter;
class TournamentsUiAdapter;

// The game's hold on the tournaments module: makes the root, hands it the
// game's services and starts it; forwards finished games; lets the
// module's popups show only on the main menu. Main thread only.
class TournamentsWrapper final : public ITournamentsWrapper {
public:
    TournamentsWrapper(TournamentsBindingServices services, TournamentsSettings settings);
    ~TournamentsWrapper() override;
    TournamentsWrapper(const TournamentsWrapper&) = delete;
    TournamentsWrapper& operator=(const TournamentsWrapper&) = delete;

    // Starts the module; a module switched off remotely stays inert.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    bool HasPendingPopup() const override { return _hasPendingPopup; }
    // Shows the module's pending popup when one was asked for off the main
    // menu and the main menu is on top now.
    bool TryShowPendingPopup() override;
    void OnLevelCompleted(std::int32_t score) override;
    std::optional<TournamentEvent> CurrentTournament() const override;
    ITournamentsController* Controller() override;
    TournamentsController& Root() { return *_controller; }
    TournamentsUiAdapter& UiAdapter() { return *_uiAdapter; }
    TournamentsAppStateSender& AppStateSender() { return *_appStateSender; }
    TournamentsSimpleJsonProvider& OldEntries() { return *_oldEntries; }

private:
    std::unique_ptr<ITournamentsResourceLoader> MakeResourceLoader(TournamentsController& root) const;
    void OnPopupRequested();
    bool IsPopupAllowed() const;

    TournamentsBindingServices _services;
    TournamentsSettings _settings;
    std::unique_ptr<TournamentsAppStateSender> _appStateSender;
    std::unique_ptr<TournamentsUiAdapter> _uiAdapter;
    std::unique_ptr<TournamentsSoundsAdapter> _soundsAdapter;
    std::unique_ptr<TournamentsSimpleJsonProvider> _oldEntries;
    std::unique_ptr<TournamentsController> _controller;
    std::vector<Base::Subscription> _subscriptions;
    bool _hasPendingPopup = false;
    bool _isInitialized = false;
};

} // namespace Corvane::Tallyrun::Tournaments
