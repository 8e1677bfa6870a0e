/*
 * Connects the parts of the server session and carries data between them. The auth manager's
 * events create the request manager, resume it or tear it down. Accepted replies are merged into
 * the stored response, saved and then raised to listeners, while failures are raised separately.
 * Finished games are saved before a send is tried, so they don't depend on a user being logged in.
 * Server times from both backend controllers feed one clock, whose event moves saved games onto
 * server time.
 */
#include "tournaments/backend/TournamentsBackendController.h"

#include "base/Exceptions.h"
#include "core/api/IVaneAppController.h"
#include "tournaments/backend/AppInfoProvider.h"
#include "tournaments/backend/BackendControllerBase.h"
#include "tournaments/backend/SavedGamesProvider.h"
#include "tournaments/backend/SingleResponseBuilder.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsAuthManager.h"
#include "tournaments/backend/TournamentsManagerData.h"
#include "tournaments/backend/TournamentsRequestManager.h"
#include "tournaments/backend/TournamentsRequestScheduler.h"
#include "tournaments/backend/TournamentsSessionFiles.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/ITournamentsAppStateSender.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/core/TournamentsPaths.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments {

TournamentsBackendController::TournamentsBackendController(TournamentsController& controller,
                                                           const TournamentsInitializationData& data,
                                                           CommonPersistentDataWrapper& persistent,
                                                           Services services)
    : _controller(&controller), _initData(&data), _commonPersistentDataWrapper(&persistent),
      _appInfo(controller.AppInfo()), _clock(controller.Clock()), _random(services.Random) {
    // These are checked before anything is built, since the clock and the paths are dereferenced
    // below.
    if (_appInfo == nullptr || _clock == nullptr || controller.Paths() == nullptr) {
        throw Base::InvalidOperationException("The backend needs the root's app values, clock and paths");
    }
    if (services.RoutineHost == nullptr) {
        throw Base::ArgumentNullException("routineHost");
    }
    auto& paths = *controller.Paths();
    _data = std::make_unique<TournamentsManagerData>(paths);
    _tournamentsAuthManager = std::make_unique<TournamentsAuthManager>(*_data);
    // The poll does nothing while no user is logged in, as the manager exists only between log-in
    // and log-out.
    _requestScheduler = std::make_unique<TournamentsRequestScheduler>(*services.RoutineHost, *_clock, [this] {
        if (_manager) {
            _manager->SendRequestToServer(RequestReason::empty);
        }
    });

    _backendController = std::make_unique<BackendControllerBase>(
        std::string(Constants::BackendEndpoint), *_appInfo, data.RequestsProvider(), services.Link);
    _subscriptions.push_back(_backendController->OnTimeStampReceived().Subscribe(
        [this](std::int64_t time) { _clock->UpdateTimeStamp(time); }));
    _subscriptions.push_back(_backendController->OnNextUpdateTimeStampReceived().Subscribe(
        [this](std::int64_t time) { _clock->UpdateNextUpdateTimeStamp(time); }));
    // The second controller serves the time stamp endpoint. Only its server time is followed, so
    // the poll delay comes from the first controller alone.
    _backendTimestampController = std::make_unique<BackendControllerBase>(
        std::string(Constants::EndPointTimeStamp), *_appInfo, data.RequestsProvider(), services.Link);
    _subscriptions.push_back(_backendTimestampController->OnTimeStampReceived().Subscribe(
        [this](std::int64_t time) { _clock->UpdateTimeStamp(time); }));

    _gamesProvider = TournamentsSessionFiles::MakeSavedGames(paths, *_clock);
    _builder = std::make_unique<SingleResponseBuilder>(*_data);

    _subscriptions.push_back(data.AppStateSender().OnLevelCompleted().Subscribe(
        [this](std::int32_t score) { OnLevelCompleted(score); }));
    _subscriptions.push_back(
        _clock->OnTimestamp().Subscribe([this] { _gamesProvider->TryApplyServerTimestamp(); }));

    // The old interface's tournament: dropped at the first accepted reply or
    // at log-out, never sent.
    _tournamentIdToMigrate = TournamentsSessionFiles::OldInterfaceTournamentId(paths);

    // These are attached in the constructor because Initialize raises the first of these events at
    // once.
    _subscriptions.push_back(_tournamentsAuthManager->OnUserLogOut.Subscribe([this] { UserLogOut(); }));
    _subscriptions.push_back(_tournamentsAuthManager->OnUserLogIn.Subscribe(
        [this](const std::string& token) { UserLogIn(token); }));
    _subscriptions.push_back(_tournamentsAuthManager->OnUserSession.Subscribe(
        [this](const std::string& token) { UserSession(token); }));
    _subscriptions.push_back(
        _tournamentsAuthManager->OnUserStartLogIn.Subscribe([this](const std::string& token) {
            // The order matters: games without a token are given to the arriving user first,
            // otherwise they would form a group of their own under the empty token and be sent as
            // a previous user's.
            _gamesProvider->OverrideEmptyTokensForSavedGameResults(token);
            SendSavedGameResultsForPreviousUsers(token);
        }));
}

TournamentsBackendController::~TournamentsBackendController() {
    *_alive = false;
    // The handlers capture this object, so they are detached before the members they use are
    // destroyed.
    _subscriptions.clear();
    _managerSubscriptions.clear();
    _manager.reset();
}

void TournamentsBackendController::Initialize() {
    OnAuth();
    auto& app = _initData->AppController();
    _subscriptions.push_back(app.SessionStateChanged().Subscribe(
        [this](Platform::VaneSessionState state) { OnSessionStateChanged(state); }));
    _subscriptions.push_back(
        app.AppStateChanged().Subscribe([this](Platform::VaneAppState state) { OnAppStateChanged(state); }));
}

void TournamentsBackendController::OnAuth() {
    _tournamentsAuthManager->OnAuth(_appInfo->Cuid());
}

void TournamentsBackendController::SendSavedGameResultsForPreviousUsers(const std::string& currentToken) {
    auto perUser = _gamesProvider->GetGameResultsToSendPerUser();
    if (!perUser) {
        return;
    }
    for (const auto& [token, games] : *perUser) {
        // With games saved under A and B and B logging in, only A's are sent here. Each sender is
        // stored in _previousUsers, so it outlives this call.
        if (token == currentToken) {
            continue;
        }
        auto& sender = _previousUsers.emplace_back(
            std::make_unique<SimpleRequestManager>(token, *_gamesProvider, *_backendController));
        sender->SendGamesRequestToServer(games);
    }
}

void TournamentsBackendController::UserLogIn(const std::string& token) {
    // The manager and its subscriptions must be in place before the send, so that an immediate
    // failure is still heard.
    CreateAndSubscribeRequestManager(token);
    _manager->SendRequestToServer(RequestReason::session);
}

void TournamentsBackendController::CreateAndSubscribeRequestManager(const std::string& token) {
    // The old handlers go before their manager is replaced. The upgrade handler was in the same
    // list, so its flag is reset too.
    _managerSubscriptions.clear();
    _upgradeAttached = false;
    _manager = std::make_unique<TournamentsRequestManager>(token, *_clock, *_data, *_builder,
                                                           _initData->AppStateSender(), *_gamesProvider,
                                                           *_backendController, _random);
    _managerSubscriptions.push_back(_manager->OnResponseSuccess().Subscribe(
        [this](std::shared_ptr<TournamentsResponseData> reply) { OnTournamentResponse(reply); }));
    _managerSubscriptions.push_back(
        _manager->OnResponseRetry().Subscribe([this](const TournamentsResponseData& stored) {
            _requestScheduler->ScheduleNextSingleRequest(&stored);
        }));
    _managerSubscriptions.push_back(
        _manager->OnResponseFail().Subscribe([this] { OnTournamentSingleUpdatedFailed.Invoke(); }));
    // The token is stored before the event is raised, so listeners already find it. The same id
    // then counts as a session at the next OnAuth, not as a new log-in.
    _data->GetUserTokenData().Value = token;
    _data->SaveUserTokenData();
    OnUserLogIn.Invoke(token);
}

void TournamentsBackendController::UserSession(const std::string& token) {
    // After a restart the token is stored but no manager exists yet, so one is created, which also
    // raises OnUserLogIn. Within a run the existing manager is kept.
    if (!_manager) {
        CreateAndSubscribeRequestManager(token);
    }
    const std::string id = _data->SingleResponse().GetLastTournamentUuid().value_or(std::string());
    // An upgrade request needs the upgrade mark, a known tournament id and no active request. In
    // all other cases the stored reply is handed on at once.
    if (TournamentsSessionFiles::ShouldUpgrade(*_commonPersistentDataWrapper) && !id.empty() &&
        !_manager->HasActiveRequest()) {
        // The handler is attached once per manager and upgrade; a second session event before the
        // reply would otherwise add another.
        if (!_upgradeAttached) {
            _upgradeAttached = true;
            _managerSubscriptions.push_back(
                _manager->OnResponseSuccess().Subscribe([this](auto) { OnUpgradeResponseSuccess(); }));
        }
        _manager->SendRequestToServer(RequestReason::upgrade, id);
        return;
    }
    auto& stored = _data->SingleResponse();
    // Marking the reply as not from the server makes OnTournamentAssetsLoaded ask for fresh data
    // later.
    stored.IsUpdatedFromServer = false;
    RaiseResponseUpdated(stored);
}

void TournamentsBackendController::OnUpgradeResponseSuccess() {
    if (!_upgradeAttached) {
        return;
    }
    // The subscription stays in the list but acts once.
    _upgradeAttached = false;
    // The mark is cleared only after an accepted reply, so a failed upgrade is tried again at a
    // later session event.
    TournamentsSessionFiles::ClearUpgrade(*_commonPersistentDataWrapper);
}

void TournamentsBackendController::UserLogOut() {
    FinishTournamentMigration();
    _requestScheduler->TryStopScheduledRequest();
    if (_manager) {
        // The request is cancelled and the actions are reset while the manager still exists; only
        // then are its handlers and the manager itself dropped.
        _manager->CancelActiveRequest();
        _manager->ResetAllActions();
        _managerSubscriptions.clear();
        _manager.reset();
        _upgradeAttached = false;
    }
    // The id must be read before the data is cleared below, or the progress that belongs to it
    // could no longer be found.
    if (const auto id = _data->SingleResponse().GetLastTournamentUuid()) {
        TournamentsSessionFiles::DeleteEventProgressOf(*_controller->Paths(), *id);
    }
    _data->Clear();
    // This is raised last, so listeners find the manager gone and the data cleared.
    OnUserLogOut.Invoke();
}

void TournamentsBackendController::OnLevelCompleted(std::int32_t score) {
    // Saving comes first, so the game is kept even when nobody is logged in or the send fails. If
    // the stored token is empty, the next log-in fills it in.
    _gamesProvider->SavePassedLevel(score, _data->GetUserTokenData().Value);
    if (_manager) {
        _manager->SendRequestToServer(RequestReason::game);
    }
}

void TournamentsBackendController::OnAppStateChanged(Platform::VaneAppState state) {
    // Background arrives on the delivering thread: nothing is touched there.
    if (state != Platform::VaneAppState::foreground) {
        return;
    }
    // Only the flag is cleared, which lets DoTimeStamp ask again; the old offset stays in use
    // until a new server time arrives.
    _clock->ResetTimeStamp();
    DoTimeStamp();
}

void TournamentsBackendController::OnSessionStateChanged(Platform::VaneSessionState state) {
    // may_stop and stopped arrive on the delivering thread.
    if (state != Platform::VaneSessionState::started) {
        return;
    }
    _clock->ResetTimeStamp();
    // A started session authenticates again, so a changed user id leads to a log-out and a log-in,
    // and an unchanged one to a session event.
    OnAuth();
}

void TournamentsBackendController::DoTimeStamp() {
    // No separate time request is made while another request is active, since replies on the main
    // endpoint can update the clock too.
    if (_clock->HasServerTimeStamp || !_manager || _manager->HasActiveRequest()) {
        return;
    }
    HeadersInfo headers;
    headers.reason = RequestReason::empty;
    headers.authToken = _data->GetUserTokenData().Value;
    (void)_backendTimestampController->RequestGet(headers);
}

void TournamentsBackendController::OnTournamentResponse(
    const std::shared_ptr<TournamentsResponseData>& reply) {
    FinishTournamentMigration();
    auto& stored = _data->SingleResponse();
    if (const auto* result = reply->TournamentResult()) {
        const auto* current = stored.Tournament();
        // A force-kill result is stored whatever tournament is running, without comparing ids.
        if (reply->IsForceKill()) {
            stored.SetTournamentResult(result);
        } else if (current != nullptr && current->Uuid == result->Uuid) {
            // The result takes the description and the games left from the stored tournament,
            // replacing its own values.
            auto merged = *result;
            merged.SetInfo(current->Info());
            merged.GamesLeft = current->GamesLeft;
            stored.SetTournamentResult(&merged);
        } else if (current == nullptr && !_data->HasSavedBackendSingleResponse() &&
                   result->Info() != nullptr && result->Info()->IsValid()) {
            // A user's first reply may carry only the result of a tournament
            // never stored: with its own description it is kept and shown.
            stored.SetTournamentResult(result);
        } else {
            // A result that fits none of these cases ends the merge before the stored reply is
            // changed, so nothing is saved or raised.
            return;
        }
        // Removing the ended tournament lets its successor pass the id check below: with A stored,
        // a reply with a result of A and a tournament B leaves both of them stored.
        stored.SetTournament(nullptr);
    }
    if (const auto* tournament = reply->Tournament()) {
        if (const auto* current = stored.Tournament()) {
            if (current->Uuid != tournament->Uuid) {
                return;
            }
            // A reply may leave out the description. The stored one is copied here and put into
            // the merged tournament, so an update without it doesn't lose it.
            const auto keptInfo = current->Info() ? std::optional(*current->Info()) : std::nullopt;
            auto merged = *tournament;
            if (merged.Info() == nullptr && keptInfo) {
                merged.SetInfo(&*keptInfo);
            }
            stored.SetTournament(&merged);
        } else {
            stored.SetTournament(tournament);
        }
    }
    // The mark stops OnTournamentAssetsLoaded from asking for the same data again. Saving comes
    // before the event, so listeners act on a reply that has been passed on for storage.
    stored.IsUpdatedFromServer = true;
    _data->SaveSingleResponseData();
    RaiseResponseUpdated(stored);
}

void TournamentsBackendController::TrySendRequestToServer(RequestReason reason) {
    if (_manager) {
        _manager->SendRequestToServer(reason);
    }
}

void TournamentsBackendController::RequestTournamentInfo(RequestReason reason,
                                                         std::function<void(bool)> callback) {
    if (callback) {
        // One-shot pair, attached before the send so that a refusal inside
        // it answers at once.
        struct Pair {
            Base::Subscription Failed;
            Base::Subscription Updated;
            std::function<void(bool)> Callback;
        };
        auto pair = std::make_shared<Pair>();
        pair->Callback = std::move(callback);
        const auto answer = [weak = std::weak_ptr<Pair>(pair)](bool success) {
            if (auto held = weak.lock()) {
                // The callback is taken out and both subscriptions are dropped before the call, so
                // an update or failure raised from inside the callback doesn't answer a second
                // time.
                auto call = std::move(held->Callback);
                held->Failed.Reset();
                held->Updated.Reset();
                if (call) {
                    call(success);
                }
            }
        };
        // The handlers own the pair and the pair owns their subscriptions. This cycle keeps the
        // pair alive after the method returns, until the first answer resets both.
        pair->Failed = OnTournamentSingleUpdatedFailed.Subscribe([answer, pair] { answer(false); });
        pair->Updated = OnResponseUpdated.Subscribe([answer, pair](const auto&) { answer(true); });
    }
    // While nobody is logged in nothing is sent, and a given callback waits for the next update or
    // failure.
    if (_manager) {
        _manager->SendRequestToServer(reason);
    }
}

void TournamentsBackendController::ClearTournamentFinishData() {
    auto& stored = _data->SingleResponse();
    // Without a finished tournament nothing changes, so the write is skipped.
    if (stored.IsFinished()) {
        stored.ClearFinish();
        _data->SaveSingleResponseData();
    }
}

void TournamentsBackendController::FinishCurrentTournament() {
    TournamentsResponseData empty;
    empty.IsUpdatedFromServer = true;
    RaiseResponseUpdated(empty);
}

void TournamentsBackendController::PrepareNextTournament() {
    RaiseResponseUpdated(_data->SingleResponse());
}

void TournamentsBackendController::OnTournamentAssetsLoaded(const TournamentsResponseData& reply) {
    // The result goes before the tournament when a reply holds both. If the chosen one is invalid,
    // no poll is planned and nothing is sent.
    const auto* actual = reply.TournamentResult() ? reply.TournamentResult() : reply.Tournament();
    if (actual == nullptr || !actual->IsValid()) {
        return;
    }
    _requestScheduler->ScheduleNextSingleRequest(&reply);
    // Only a reply from storage triggers a request. Without this check each server reply would
    // cause another session request once its assets were loaded.
    if (!reply.IsUpdatedFromServer && _manager) {
        _manager->SendRequestToServer(RequestReason::session);
    }
}

void TournamentsBackendController::ProceedResponse(const TournamentsResponseData& reply) {
    RaiseResponseUpdated(reply);
}

void TournamentsBackendController::FinishTournamentMigration() {
    // Both log-out and each accepted reply call this; the cleared id makes later calls return
    // here, so the deletion runs at most once.
    if (_tournamentIdToMigrate.empty()) {
        return;
    }
    TournamentsSessionFiles::DeleteOldInterfaceTournament(*_controller->Paths());
    _tournamentIdToMigrate.clear();
}

bool TournamentsBackendController::HasServerLink() const {
    return _backendController && _backendController->HasServerLink();
}

} // namespace Corvane::Tallyrun::Tournaments
