/*
 * Builds the base address under which the app's resources lie on the content server.
 */
#include "net/content/ContentConstants.h"

namespace Corvane::Net::Content::ContentConstants {

std::string GetUrl(std::string_view server, std::string_view appBundle) {
    if (server.empty()) {
        return {};
    }
    // Trailing slashes go first: "host//" with bundle "app" gives "host/app/gp".
    while (!server.empty() && server.back() == '/') {
        server.remove_suffix(1);
    }
    return std::string(server) + "/" + std::string(appBundle) + "/" + std::string(Store);
}

} // namespace Corvane::Net::Content::ContentConstants
