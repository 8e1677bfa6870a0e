/*
 * Compares a user id with the stored token and raises the matching events in a fixed order.
 */
#include "tournaments/backend/TournamentsAuthManager.h"

#include "tournaments/backend/TournamentsManagerData.h"

namespace Corvane::Tallyrun::Tournaments {

void TournamentsAuthManager::OnAuth(const std::string& userToken) {
    // This is a copy because the handlers below may change the stored token before it is compared.
    const std::string stored = _data->GetUserTokenData().Value;
    if (userToken.empty()) {
        if (!stored.empty()) {
            OnUserLogOut.Invoke();
        }
        return;
    }
    OnUserStartLogIn.Invoke(userToken);
    if (stored == userToken) {
        OnUserSession.Invoke(userToken);
        return;
    }
    if (!stored.empty()) {
        OnUserLogOut.Invoke();
    }
    OnUserLogIn.Invoke(userToken);
}

} // namespace Corvane::Tallyrun::Tournaments
