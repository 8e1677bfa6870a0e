#pragma once

#include "base/Event.h"
#include "tournaments/backend/BackendErrorResponseController.h"
#include "tournaments/backend/RequestReason.h"
#include "tournaments/data/TournamentsSavedGameResultsData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Base {
class Random;
}

namespace Corvane::Tallyrun::Tournaments {

class BackendControllerBase;
class ITournamentsAppStateSender;
class SavedGamesProvider;
class SingleResponseBuilder;
class TimeStampController;
class TournamentsManagerData;
struct TournamentsRequestData;
struct TournamentsResponseData;

// Requests that carry one user's saved games. Used as is for the games an
// earlier user of the device left behind: their reply only settles them.
class SimpleRequestManager {
public:
    // Every argument outlives this.
    SimpleRequestManager(std::string token, SavedGamesProvider& games, BackendControllerBase& endpoint);
    virtual ~SimpleRequestManager();
    SimpleRequestManager(const SimpleRequestManager&) = delete;
    SimpleRequestManager& operator=(const SimpleRequestManager&) = delete;

    // A POST with reason game, the user's token and no state, whatever is in flight.
    void SendGamesRequestToServer(const TournamentsSavedGameResultsData& games);
    const std::string& GetUserToken() const { return _token; }

protected:
    // Marks the games as in a request and puts them in the body.
    void AddGamesToRequest(const TournamentsSavedGameResultsData& games, TournamentsRequestData& body);

    std::string _token;
    SavedGamesProvider* _games;
    BackendControllerBase* _endpoint;
    // Cleared by the destructor, so a late reply touches nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The logged-in user's requests: one in flight at most (later ones are
// dropped), the last error kept for the next, the reply checked before its
// games are deleted from the saved list.
class TournamentsRequestManager final : public SimpleRequestManager {
public:
    TournamentsRequestManager(std::string userToken, TimeStampController& clock, TournamentsManagerData& data,
                              SingleResponseBuilder& validator,
                              const ITournamentsAppStateSender& appStateSender, SavedGamesProvider& games,
                              BackendControllerBase& endpoint, Base::Random* random = nullptr);
    ~TournamentsRequestManager() override;

    bool HasActiveRequest() const { return _activeRequestId > 0; }
    void SendRequestToServer(RequestReason reason, const std::string& tournamentIdToMigrate = {});
    void CancelActiveRequest();
    void ResetAllActions();
    const BackendErrorResponseController& Errors() const { return _errorResponseController; }

    // An accepted reply.
    Base::Event<std::shared_ptr<TournamentsResponseData>>& OnResponseSuccess() { return _onResponseSuccess; }
    // A retry is planned; carries the stored reply.
    Base::Event<const TournamentsResponseData&>& OnResponseRetry() { return _onResponseRetry; }
    // A request failed or its reply was refused.
    Base::Event<>& OnResponseFail() { return _onResponseFail; }

private:
    struct Sent;
    TournamentsRequestData CreateRequestWithGeneralData();
    void OnServerResponse(const Sent& sent, bool success, const std::vector<std::uint8_t>& body,
                          const Net::ResponseHeaders& headers);
    void UpdateLastRequestData(const TournamentsRequestData& body, const Net::ResponseHeaders& headers);

    BackendErrorResponseController _errorResponseController;
    SingleResponseBuilder* _validator;
    TournamentsManagerData* _data;
    const ITournamentsAppStateSender* _appStateSender;
    std::int64_t _activeRequestId = 0;
    bool _refusedStateReported = false;
    Base::Event<std::shared_ptr<TournamentsResponseData>> _onResponseSuccess;
    Base::Event<const TournamentsResponseData&> _onResponseRetry;
    Base::Event<> _onResponseFail;
};

} // namespace Corvane::Tallyrun::Tournaments
