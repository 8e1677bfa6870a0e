#pragma once

#include "base/Event.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/EventStateController.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/screens/TournamentsPopUpHandlers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {
class ITournamentsAppStateSender;
class ITournamentsResourceLoader;
class TournamentsBackendController;
} // namespace Corvane::Tallyrun::Tournaments

namespace Corvane::Tallyrun::Tournaments::Events {

// Owns the current tournament: follows the session's replies while a server
// user is logged in, creates the tournament once its content arrived, feeds
// it later replies once its bundle is loaded, finishes it on a result and
// drops it when the server sends none. Main thread only.
class TournamentsEventController final : public ITournamentsFinishFlow {
public:
    // Everything outlives this. The screens' hooks may be empty (a run
    // without screens): without a finish flow a finished tournament is
    // finished at once.
    struct Services {
        TournamentsBackendController* Backend = nullptr;
        TimeStampController* Clock = nullptr;
        ITournamentsAppStateSender* AppState = nullptr;
        ITournamentsResourceLoader* Loader = nullptr;
        Utils::RoutineManager* RoutineHost = nullptr;
        TournamentEventServices Event;
        std::function<void()> QueueCalibrationPassedPopUp;
        std::function<void(const TournamentsResponseData&)> PreloadTrophies;
        // Runs the finish popups; `force` is the tournament's ForceShowFinishPopUp.
        std::function<void(bool force)> RunFinishFlow;
        // Applies the achievements, then the won avatars.
        std::function<void(const TournamentEvent&)> ApplyRewards;
    };

    explicit TournamentsEventController(Services services);
    ~TournamentsEventController();
    TournamentsEventController(const TournamentsEventController&) = delete;
    TournamentsEventController& operator=(const TournamentsEventController&) = delete;

    void Initialize(std::function<void()> tournamentUpdateCallback, std::function<void()> userChangeCallback);

    void OnEventEndedPopUpShown() override;
    void OnAwardPopUpClosed(TournamentEvent* tournament) { OnFinishPopUpClosed(tournament); }
    void OnNextTimePopUpClosed(TournamentEvent* tournament) { OnFinishPopUpClosed(tournament); }
    void OnFinishPopUpClosed(TournamentEvent* tournament) override;
    void FinishEvent();
    void FinishEventAndClearFinishData() override;
    // While a loading screen waits for the session's reply it takes the
    // replies and hands them over (OnResponseUpdated) instead.
    void SubscribeBackend(bool subscribe) override { _takesReplies = subscribe; }
    void OnResponseUpdated(const TournamentsResponseData& reply) override;
    void UnloadResources();
    void ClearCurrentTournament();

    // Null without one.
    TournamentEvent* CurrentTournament() const { return _currentTournament.get(); }
    bool HasTournament() const { return _currentTournament && !_currentTournament->Silent; }
    bool HasActiveAndVisibleTournament() const {
        return HasTournament() && _currentTournament->State == TournamentState::Active;
    }
    bool IsBannerActive = false;
    EventStateController& StateController() { return _stateController; }
    bool IsLoggedIn() const { return !_currentUser.empty(); }
    bool IsWaitingForContent() const { return _lastResponse.has_value(); }

private:
    void OnUserLogIn(const std::string& token);
    void OnUserLogOut();
    // True when the reply's result was handled (finished or applied).
    bool TryFinishOrForceKill(const TournamentsResponseData& reply);
    void CreateTournament(const std::string& resourceName);
    void TryUpdateCurrentTournament(const TournamentsResponseData& reply);
    void Apply(const TournamentsResponseData& reply);
    void OnStateChange(TournamentEvent& tournament, bool checkStartTime, std::function<void()> callback);
    void LoadBundle(TournamentEvent& tournament, std::function<void()> callback);
    bool UpdateFinishedTournament(const TournamentsResponseTournamentData& result);
    void RaiseTournamentUpdated();

    Services _services;
    EventStateController _stateController;
    std::string _currentUser;
    std::optional<TournamentsResponseData> _lastResponse;
    std::unique_ptr<TournamentEvent> _currentTournament;
    // The last reply of the current tournament: what a new download asks for.
    std::optional<TournamentsResponseData> _currentReply;
    Base::Subscription _tournamentSubscription;
    std::function<void()> _tournamentUpdatedCallback;
    std::function<void()> _userChangedCallback;
    std::vector<Base::Subscription> _backendSubscriptions;
    std::vector<Base::Subscription> _userSubscriptions;
    // Shared with pending callbacks: false once this is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _takesReplies = true;
};

} // namespace Corvane::Tallyrun::Tournaments::Events
