/*
 * Drives the current tournament from log-in to finish. A reply is first checked for a result, then
 * for a missing tournament; after that it updates the current tournament or starts a download that
 * creates one. Applying a reply, a scheduled state change and a finish all pass through
 * OnStateChange, which runs them at once or after the bundle has loaded. Because downloads and
 * loads complete later, their callbacks check that the controller is alive and the same tournament
 * is still current.
 */
#include "tournaments/event/TournamentsEventController.h"

#include "engine/core/RoutineManager.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsBackendController.h"
#include "tournaments/backend/TournamentsRequestManager.h"
#include "tournaments/content/ITournamentsResourceLoader.h"
#include "tournaments/core/ITournamentsAppStateSender.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments::Events {

// _services is declared before _stateController, so it is already filled when these two pointers
// are read. Both must be non-null.
TournamentsEventController::TournamentsEventController(Services services)
    : _services(std::move(services)), _stateController(*_services.RoutineHost, *_services.Clock) {}

// Loader callbacks may outlive the controller. They hold their own copy of this flag and test it
// before touching any member.
TournamentsEventController::~TournamentsEventController() {
    *_alive = false;
    _stateController.TryStopScheduledAction();
}

void TournamentsEventController::Initialize(std::function<void()> tournamentUpdateCallback,
                                            std::function<void()> userChangeCallback) {
    _tournamentUpdatedCallback = std::move(tournamentUpdateCallback);
    _userChangedCallback = std::move(userChangeCallback);
    // These two last as long as the controller; the per-user subscriptions are replaced at each
    // log-in and dropped at log-out.
    _backendSubscriptions.push_back(
        _services.Backend->OnUserLogIn.Subscribe([this](const std::string& token) { OnUserLogIn(token); }));
    _backendSubscriptions.push_back(_services.Backend->OnUserLogOut.Subscribe([this] { OnUserLogOut(); }));
}

void TournamentsEventController::OnUserLogIn(const std::string& token) {
    _currentUser = token;
    // A later log-in replaces the earlier one's subscriptions.
    _userSubscriptions.clear();
    // An empty token leaves no user subscriptions, and IsLoggedIn() is false.
    if (token.empty()) {
        return;
    }
    _userSubscriptions.push_back(
        _services.Backend->OnResponseUpdated.Subscribe([this](const TournamentsResponseData& reply) {
            // Tested per reply, so SubscribeBackend(false) mutes this path without unsubscribing,
            // while replies handed directly to OnResponseUpdated still get through.
            if (_takesReplies) {
                OnResponseUpdated(reply);
            }
        }));
    _userSubscriptions.push_back(_services.Clock->OnTimestamp().Subscribe([this] {
        if (_currentTournament) {
            _currentTournament->TryCalculateState();
        }
    }));
    if (_services.AppState) {
        _userSubscriptions.push_back(
            _services.AppState->OnLevelCompleted().Subscribe([this](std::int32_t score) {
                if (_currentTournament) {
                    _currentTournament->AddPendingScore(score);
                }
            }));
    }
}

void TournamentsEventController::OnUserLogOut() {
    ClearCurrentTournament();
    _currentUser.clear();
    // With the user and the waiting reply both gone, a download that completes after log-out
    // creates nothing; CreateTournament cleans up its resource instead.
    _lastResponse.reset();
    _userSubscriptions.clear();
    if (_userChangedCallback) {
        _userChangedCallback();
    }
    _services.Loader->ClearAllData();
}

void TournamentsEventController::RaiseTournamentUpdated() {
    if (_tournamentUpdatedCallback) {
        _tournamentUpdatedCallback();
    }
}

void TournamentsEventController::ClearCurrentTournament() {
    if (_currentTournament) {
        _tournamentSubscription = {};
        _currentTournament->OnDestroyed();
        _currentTournament.reset();
        _currentReply.reset();
        _stateController.TryStopScheduledAction();
    }
    // Raised after the pointer is reset, so listeners already see no tournament. It is also raised
    // when there was none to clear.
    RaiseTournamentUpdated();
}

void TournamentsEventController::OnResponseUpdated(const TournamentsResponseData& reply) {
    // Set while the finish popups are up: replies are ignored so that the tournament on display is
    // not changed or dropped under them.
    if (_currentTournament && _currentTournament->SkipTournamentUpdate) {
        return;
    }
    // A result for the current tournament ends the handling here. A result for another id falls
    // through to the steps below.
    if (TryFinishOrForceKill(reply)) {
        return;
    }
    const TournamentsResponseTournamentData* actual = reply.GetActualTournamentResponse();
    if (!actual || !actual->Info()) {
        ClearCurrentTournament();
        // A stored reply without a tournament may be out of date, so the server is asked. A server
        // reply is taken as final, which also avoids a request loop.
        if (!reply.IsUpdatedFromServer) {
            if (TournamentsRequestManager* manager = _services.Backend->RequestManager()) {
                manager->SendRequestToServer(RequestReason::session);
            }
        }
        return;
    }
    if (_currentTournament) {
        TryUpdateCurrentTournament(reply);
        return;
    }
    // Stored before the download starts because CreateTournament reads it. A newer reply arriving
    // meanwhile replaces it, so creation uses the latest one.
    _lastResponse = reply;
    _services.Loader->DownloadTournamentResources(reply,
                                                  [this, alive = _alive](const std::string& resourceName) {
                                                      if (*alive) {
                                                          CreateTournament(resourceName);
                                                      }
                                                  });
}

bool TournamentsEventController::TryFinishOrForceKill(const TournamentsResponseData& reply) {
    const TournamentsResponseTournamentData* result = reply.TournamentResult();
    if (!result) {
        return false;
    }
    // A force kill needs a result in the reply but does not compare its id with the current
    // tournament, and it skips the popups.
    if (reply.IsForceKill()) {
        FinishEventAndClearFinishData();
        return true;
    }
    return UpdateFinishedTournament(*result);
}

void TournamentsEventController::CreateTournament(const std::string& resourceName) {
    if (_currentUser.empty() || !_lastResponse) {
        _services.Loader->CleanUpAfterDownload(resourceName);
        return;
    }
    // Taken out and reset, so IsWaitingForContent() turns false and a second completed download
    // cannot create the tournament again from the same reply.
    const TournamentsResponseData reply = std::move(*_lastResponse);
    _lastResponse.reset();
    _currentTournament = std::make_unique<TournamentEvent>(reply, _services.Event);
    _currentReply = reply;
    _tournamentSubscription =
        _currentTournament->OnTournamentUpdated.Subscribe([this] { RaiseTournamentUpdated(); });
    // The new tournament has no boards yet; the reply that created it is also its first update.
    TryUpdateCurrentTournament(reply);
}

void TournamentsEventController::TryUpdateCurrentTournament(const TournamentsResponseData& reply) {
    // Needed again for the call from CreateTournament: when that reply first arrived there was no
    // tournament for its result to match, and now there is.
    if (TryFinishOrForceKill(reply)) {
        return;
    }
    const TournamentsResponseTournamentData* actual = reply.GetActualTournamentResponse();
    if (!_currentTournament || !actual || actual->Uuid != _currentTournament->Id) {
        return;
    }
    TournamentEvent* tournament = _currentTournament.get();
    // The reply is captured by copy because the callback may run after a load. The pointer
    // comparison drops it if the tournament was cleared meanwhile.
    OnStateChange(*tournament, true, [this, tournament, reply] {
        if (_currentTournament.get() == tournament) {
            Apply(reply);
        }
    });
}

void TournamentsEventController::Apply(const TournamentsResponseData& reply) {
    TournamentEvent& tournament = *_currentTournament;
    _currentReply = reply;
    tournament.UpdateWithResponse(reply.GetActualTournamentResponse(), reply.IsUpdatedFromServer);
    TournamentEvent* scheduled = &tournament;
    // The scheduled change passes the same bundle gate, so the state does not move on before the
    // content is loaded. The captured pointer is compared before it is used.
    _stateController.TryScheduleStateChange(tournament, [this, scheduled] {
        if (_currentTournament.get() != scheduled) {
            return;
        }
        OnStateChange(*scheduled, true, [this, scheduled] {
            if (_currentTournament.get() == scheduled) {
                scheduled->TryCalculateState();
            }
        });
    });
    if (tournament.IsCalibrated() && tournament.Data.NeedShowCalibration() &&
        _services.QueueCalibrationPassedPopUp) {
        _services.QueueCalibrationPassedPopUp();
    }
    if (_services.PreloadTrophies) {
        _services.PreloadTrophies(reply);
    }
    _services.Backend->OnTournamentAssetsLoaded(reply);
}

void TournamentsEventController::OnStateChange(TournamentEvent& tournament, bool checkStartTime,
                                               std::function<void()> callback) {
    // Before the start no bundle is needed. With StartDate 1000, second 999 runs the callback at
    // once, while second 1000 already requires the bundle although StateAt still gives Pending;
    // the content is thus requested before Active begins at 1001.
    if ((checkStartTime && _services.Clock->ServerTimeStamp() < tournament.StartDate) ||
        _services.Loader->HasCurrentBundle()) {
        callback();
        return;
    }
    // While locked, TryCalculateState does nothing, so clock ticks cannot change the state during
    // the load. LoadBundle unlocks it on success and on failure.
    tournament.LockState(true);
    // Without a current reply there is nothing to base a new download on, so loading is tried
    // directly.
    if (_services.Loader->HasDownloadedData() || !_currentReply) {
        LoadBundle(tournament, std::move(callback));
        return;
    }
    // A failed load dropped the bytes: download them again, then load.
    TournamentEvent* waiting = &tournament;
    _services.Loader->DownloadTournamentResources(
        *_currentReply, [this, waiting, alive = _alive, callback = std::move(callback)](const std::string&) {
            if (*alive && _currentTournament.get() == waiting) {
                LoadBundle(*waiting, callback);
            }
        });
}

void TournamentsEventController::LoadBundle(TournamentEvent& tournament, std::function<void()> callback) {
    TournamentEvent* locked = &tournament;
    // Returns whether the tournament is still the one that was locked; the success path runs the
    // callback only then. The alive test comes first because it guards the read of
    // _currentTournament.
    const auto unlock = [this, locked, alive = _alive] {
        if (*alive && _currentTournament.get() == locked) {
            locked->LockState(false);
            return true;
        }
        return false;
    };
    _services.Loader->LoadBundleData(
        tournament.Name,
        [unlock, callback = std::move(callback)] {
            if (unlock()) {
                callback();
            }
        },
        // A failed load leaves the tournament unlocked; the next gate loads again.
        [unlock] { unlock(); });
}

bool TournamentsEventController::UpdateFinishedTournament(const TournamentsResponseTournamentData& result) {
    if (!_currentTournament || _currentTournament->Id != result.Uuid) {
        return false;
    }
    // The result now decides the end, so a pending timed change must not run as well.
    _stateController.TryStopScheduledAction();
    TournamentEvent* tournament = _currentTournament.get();
    // False skips the start-time shortcut: finishing needs the bundle whatever the clock says.
    OnStateChange(*tournament, false, [this, tournament, result] {
        if (_currentTournament.get() != tournament) {
            return;
        }
        tournament->UpdateWithResponse_Finished(&result);
        if (tournament->Silent) {
            FinishEventAndClearFinishData();
            return;
        }
        // Any one reason is enough, but calibration is required too. With CalibrationGamesLeft at
        // 2 the tournament is finished without popups, even if ForceShowFinishPopUp is set.
        const bool worthPopUp = tournament->HasAchievements() || tournament->HasPoints ||
                                tournament->Data.VisitedLeaderboards() || tournament->ForceShowFinishPopUp;
        if (tournament->IsCalibrated() && worthPopUp && _services.RunFinishFlow) {
            _services.RunFinishFlow(tournament->ForceShowFinishPopUp);
            return;
        }
        FinishEventAndClearFinishData();
    });
    // True means the reply was taken, even if the finish itself is still waiting for the bundle.
    return true;
}

void TournamentsEventController::OnEventEndedPopUpShown() {
    if (!_currentTournament) {
        return;
    }
    // The flag is kept in the saved progress, so showing the popup again, also after a restart,
    // does not apply the rewards twice.
    if (!_currentTournament->Data.AchievementsApplied()) {
        if (_services.ApplyRewards) {
            _services.ApplyRewards(*_currentTournament);
        }
        _currentTournament->Data.SetAchievementsApplied();
    }
    // Replies stay ignored from here until OnFinishPopUpClosed lifts this.
    _currentTournament->SkipTournamentUpdate = true;
    _services.Backend->ClearTournamentFinishData();
}

void TournamentsEventController::OnFinishPopUpClosed(TournamentEvent* tournament) {
    if (!tournament) {
        return;
    }
    tournament->SkipTournamentUpdate = false;
    FinishEvent();
}

void TournamentsEventController::FinishEvent() {
    // Read before the backend call, so a change of the flag during it does not affect the choice
    // below. With an active banner the resources stay loaded, and UnloadResources has to be called
    // separately.
    const bool bannerActive = IsBannerActive;
    _services.Backend->FinishCurrentTournament();
    if (!bannerActive) {
        UnloadResources();
    }
}

void TournamentsEventController::FinishEventAndClearFinishData() {
    _services.Backend->ClearTournamentFinishData();
    FinishEvent();
}

void TournamentsEventController::UnloadResources() {
    // Cleared before the next tournament is prepared; in the other order, data loaded during that
    // preparation would be wiped too.
    _services.Loader->ClearAllData();
    _services.Backend->PrepareNextTournament();
}

} // namespace Corvane::Tallyrun::Tournaments::Events
