#pragma once

#include "base/Event.h"

#include <string>

namespace Corvane::Tallyrun::Tournaments {

class TournamentsManagerData;

// Decides, from the stored token, whether a user id logs in, resumes its
// session or logs the previous user out.
class TournamentsAuthManager {
public:
    // The holder outlives this.
    explicit TournamentsAuthManager(TournamentsManagerData& data) : _data(&data) {}

    // Empty id: log-out when a token is stored. Otherwise start-of-log-in,
    // then session for the stored token, else log-out of another stored
    // token and log-in.
    void OnAuth(const std::string& userToken);

    Base::Event<const std::string&> OnUserStartLogIn;
    Base::Event<const std::string&> OnUserLogIn;
    Base::Event<const std::string&> OnUserSession;
    Base::Event<> OnUserLogOut;

private:
    TournamentsManagerData* _data;
};

} // namespace Corvane::Tallyrun::Tournaments
