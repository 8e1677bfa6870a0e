/*
 * Looks up address and timeout under the module's one name; a missing address becomes an empty
 * link, which HasLink() reports as none, and a timeout of 0 or less becomes 5 seconds.
 */
#include "tournaments/backend/TournamentsServerLink.h"

#include "net/ServerSettingsScrObj.h"
#include "tournaments/core/Constants.h"

namespace Corvane::Tallyrun::Tournaments {

std::shared_ptr<TournamentsServerLink>
TournamentsServerLink::From(const Net::ServerSettingsScrObj& settings) {
    const std::string name(Constants::ModuleName);
    return std::make_shared<TournamentsServerLink>(settings.GetLink(name).value_or(std::string()),
                                                   settings.GetTimeout(name));
}

std::string TournamentsServerLink::ModuleName() const {
    return std::string(Constants::ModuleName);
}

} // namespace Corvane::Tallyrun::Tournaments
