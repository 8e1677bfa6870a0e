#pragma once

#include "tournaments/data/LastRequestData.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/data/UserTokenData.h"

#include <memory>

namespace Corvane::Tallyrun::Tournaments {

class TournamentsPaths;
class LastRequestDataWrapper;
class TournamentsResponseDataWrapper;
class UserTokenDataWrapper;

// The session's three saved records: the last answered request, the stored
// reply and the user token. The records are never null.
class TournamentsManagerData {
public:
    explicit TournamentsManagerData(TournamentsPaths& paths);

    LastRequestData& GetLastRequestData();
    TournamentsResponseData& SingleResponse();
    UserTokenData& GetUserTokenData();
    // The reply file is on disk (a user's first accepted reply was stored).
    bool HasSavedBackendSingleResponse() const;

    void SaveUserTokenData();
    void SaveLastRequestData();
    void SaveSingleResponseData();
    // Deletes the token, reply and last-request files with their backups.
    void Clear();

private:
    std::shared_ptr<LastRequestDataWrapper> _lastRequest;
    std::shared_ptr<TournamentsResponseDataWrapper> _response;
    std::shared_ptr<UserTokenDataWrapper> _token;
};

} // namespace Corvane::Tallyrun::Tournaments
