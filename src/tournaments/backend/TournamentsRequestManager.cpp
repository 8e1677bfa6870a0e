/*
 * Sends a user's saved games to the server and settles them by the answer. A body holds the games
 * plus the values that changed since the last accepted reply. Games are marked pending before
 * their request goes and are released by the reply callback, or at once when nothing could be
 * sent. An accepted reply first updates the last-request record, whose state goes into the next
 * request's headers, and then reaches the success handlers.
 */
#include "tournaments/backend/TournamentsRequestManager.h"

#include "net/HeaderValidator.h"
#include "tournaments/backend/BackendControllerBase.h"
#include "tournaments/backend/Optimize.h"
#include "tournaments/backend/RequestHeadersBuilder.h"
#include "tournaments/backend/SavedGamesProvider.h"
#include "tournaments/backend/SingleResponseBuilder.h"
#include "tournaments/backend/TournamentsManagerData.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/ITournamentsAppStateSender.h"
#include "tournaments/core/TournamentsReports.h"
#include "tournaments/data/TournamentsRequestData.h"
#include "tournaments/data/TournamentsResponseData.h"

#include <memory>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

SimpleRequestManager::SimpleRequestManager(std::string token, SavedGamesProvider& games,
                                           BackendControllerBase& endpoint)
    : _token(std::move(token)), _games(&games), _endpoint(&endpoint) {}

// Reply callbacks hold their own copy of this shared pointer, so they can still read the flag once
// the object is gone.
SimpleRequestManager::~SimpleRequestManager() {
    *_alive = false;
}

void SimpleRequestManager::AddGamesToRequest(const TournamentsSavedGameResultsData& games,
                                             TournamentsRequestData& body) {
    // From here on, each way a request can end has to call RemoveFromPending with these same
    // games.
    _games->AppToPending(games);
    for (const auto& entry : games.GameResults) {
        // Result and GameInfo are dereferenced unchecked, so an entry must carry both.
        body.Games.push_back(*entry.Result->GameInfo);
    }
}

void SimpleRequestManager::SendGamesRequestToServer(const TournamentsSavedGameResultsData& games) {
    // The default values stand for "not reported", so this body carries games only.
    TournamentsRequestData body{Constants::DefaultIntValue, Constants::DefaultIntValue, {}};
    AddGamesToRequest(games, body);
    HeadersInfo headers;
    headers.authToken = _token;
    headers.reason = RequestReason::game;
    auto answered = std::make_shared<bool>(false);
    // The games are captured by value because the caller's reference may be gone when the answer
    // comes.
    const auto id = _endpoint->Request(
        headers, body, [this, alive = _alive, games, answered](bool success, const auto&, const auto&) {
            *answered = true;
            if (*alive) {
                _games->RemoveFromPending(success, games);
            }
        });
    // If the callback already ran inside Request, it has settled the games, and they must not be
    // settled a second time.
    if (id == 0 && !*answered) {
        // The body could not be written: nothing went, the games wait for the next request.
        _games->RemoveFromPending(false, games);
    }
}

// What went out, shared with the reply callback until the answer: the reason steers the retries,
// the body tells which values the server now knows, and the games are the ones to settle.
struct TournamentsRequestManager::Sent {
    RequestReason reason;
    TournamentsRequestData body;
    TournamentsSavedGameResultsData games;
};

TournamentsRequestManager::TournamentsRequestManager(std::string userToken, TimeStampController& clock,
                                                     TournamentsManagerData& data,
                                                     SingleResponseBuilder& validator,
                                                     const ITournamentsAppStateSender& appStateSender,
                                                     SavedGamesProvider& games,
                                                     BackendControllerBase& endpoint, Base::Random* random)
    : SimpleRequestManager(std::move(userToken), games, endpoint), _errorResponseController(clock, random),
      _validator(&validator), _data(&data), _appStateSender(&appStateSender) {}

TournamentsRequestManager::~TournamentsRequestManager() {
    CancelActiveRequest();
}

TournamentsRequestData TournamentsRequestManager::CreateRequestWithGeneralData() {
    const auto& last = _data->GetLastRequestData();
    TournamentsRequestData body;
    const std::int32_t timeZone = Optimize::TimeZoneHours();
    // Only a change is sent. With 2 saved, a device at 2 sends the default and a device at 3 sends
    // 3, which becomes the saved value once the reply is accepted.
    body.TimeZone = timeZone == last.TimeZone ? Constants::DefaultIntValue : timeZone;
    const std::int32_t scoreGroup = _appStateSender->ScoreGroup();
    // Groups below 1 count as not reported: with 4 saved, both 0 and 4 give the default, while 5
    // is sent.
    body.ScoreGroup =
        scoreGroup < 1 || scoreGroup == last.ScoreGroup ? Constants::DefaultIntValue : scoreGroup;
    return body;
}

void TournamentsRequestManager::SendRequestToServer(RequestReason reason,
                                                    const std::string& tournamentIdToMigrate) {
    // Checked before the saved games are touched, so a dropped call leaves nothing marked as
    // pending.
    if (HasActiveRequest()) {
        return;
    }
    auto sent = std::make_shared<Sent>(Sent{reason, CreateRequestWithGeneralData(), {}});
    // Without a token, or with no games saved under it, the request still goes, just without
    // games.
    if (!_token.empty()) {
        auto perUser = _games->GetGameResultsToSendPerUser();
        if (perUser) {
            if (auto it = perUser->find(_token); it != perUser->end()) {
                sent->games = std::move(it->second);
                AddGamesToRequest(sent->games, sent->body);
            }
        }
    }
    HeadersInfo headers;
    if (sent->reason == RequestReason::upgrade) {
        // An upgrade needs a tournament to migrate; without one it becomes a plain session
        // request. The change is made in the shared record so that the reply handler sees the
        // reason that was really sent.
        if (tournamentIdToMigrate.empty()) {
            sent->reason = RequestReason::session;
        } else {
            headers.tournamentId = tournamentIdToMigrate;
        }
    }
    headers.reason = sent->reason;
    headers.authToken = _token;
    headers.lastState = _data->GetLastRequestData().ServerState;
    headers.lastErrorCode = _errorResponseController.LastErrorCode();
    headers.lastErrorMessage = _errorResponseController.LastErrorMessage();
    auto answered = std::make_shared<bool>(false);
    const auto id = _endpoint->Request(
        headers, sent->body,
        [this, alive = _alive, sent, answered](bool success, const auto& body, const auto& replyHeaders) {
            *answered = true;
            if (*alive) {
                OnServerResponse(*sent, success, body, replyHeaders);
            }
        });
    // The answer may come inside Request, before the id is known here. Storing the id then would
    // leave HasActiveRequest() true with nothing in flight, and later requests would be dropped;
    // it could also overwrite the id of a request started by a handler.
    if (*answered) {
        return;
    }
    _activeRequestId = id;
    if (id == 0) {
        // The body could not be written: nothing went, the games wait for the next request.
        _games->RemoveFromPending(false, sent->games);
    }
}

void TournamentsRequestManager::OnServerResponse(const Sent& sent, bool success,
                                                 const std::vector<std::uint8_t>& body,
                                                 const Net::ResponseHeaders& headers) {
    // Cleared before any handler runs, so that a handler can send the next request at once.
    _activeRequestId = 0;
    const auto retry = [this] { _onResponseRetry.Invoke(_data->SingleResponse()); };
    if (!success) {
        _games->RemoveFromPending(false, sent.games);
        _onResponseFail.Invoke();
        // Repeated failures of requests with reason empty keep the retry state; a failure with
        // another reason resets it before being registered.
        if (sent.reason != RequestReason::empty) {
            _errorResponseController.ResetRetries();
        }
        _errorResponseController.RegisterFail(
            std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), headers, retry);
        return;
    }
    // Judged by the transport alone: a reply that the validator refuses below has still been
    // registered as a success here.
    _errorResponseController.RegisterSuccess();
    auto reply = _validator->BuildResponseData(body);
    // The games leave the saved list only with a reply the module took; a
    // refused one offers them again with the next request.
    _games->RemoveFromPending(reply != nullptr, sent.games);
    if (!reply) {
        _onResponseFail.Invoke();
        retry();
        return;
    }
    // Done before the success handlers, so a request sent by one of them already carries the new
    // state and leaves out values the server has just received.
    UpdateLastRequestData(sent.body, headers);
    _onResponseSuccess.Invoke(reply);
}

void TournamentsRequestManager::UpdateLastRequestData(const TournamentsRequestData& body,
                                                      const Net::ResponseHeaders& headers) {
    auto& last = _data->GetLastRequestData();
    // The default means the value was not in the body; copying it would lose the saved one, and
    // the next request would report it again.
    if (body.TimeZone != Constants::DefaultIntValue) {
        last.TimeZone = body.TimeZone;
    }
    if (body.ScoreGroup != Constants::DefaultIntValue) {
        last.ScoreGroup = body.ScoreGroup;
    }
    // A reply without the header gives an empty state, which goes through the same check.
    auto state =
        RequestHeadersBuilder::RetrieveStringHeader(headers, Constants::StateHeader).value_or(std::string());
    // A state the header check refuses would fail every later request: the
    // previous one stays.
    if (Net::HeaderValidator::ValidateHeaderValue(state) == Net::HeaderErrorType::None) {
        last.ServerState = std::move(state);
    } else if (!std::exchange(_refusedStateReported, true)) {
        // The exchange returns the old flag, so only the first refusal in this manager's life is
        // reported.
        TournamentsReports::SendGameHandledException("request_manager", "invalid_state",
                                                     "The server's state is not a valid header value");
    }
    // Saved even when the state was refused, since the time zone or score group may have changed.
    _data->SaveLastRequestData();
}

void TournamentsRequestManager::CancelActiveRequest() {
    // Also called with id 0 when nothing is in flight, so Abort has to accept that.
    _endpoint->Abort(_activeRequestId);
    _activeRequestId = 0;
}

// Only the handlers go. A request in flight continues, and its answer still settles the games and
// updates the saved record.
void TournamentsRequestManager::ResetAllActions() {
    _onResponseSuccess.Clear();
    _onResponseRetry.Clear();
    _onResponseFail.Clear();
}

} // namespace Corvane::Tallyrun::Tournaments
