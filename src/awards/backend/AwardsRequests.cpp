/*
 * Builds the headers and ids for an awards request, asking the app module again on each call, so a
 * changed id shows in the next request.
 */
#include "awards/backend/AwardsRequests.h"

#include "core/api/IVaneAppController.h"
#include "engine/Application.h"

namespace Corvane::Awards {

AwardsRequests::AwardsRequests(std::string serverUrl, Platform::IVaneAppController& app)
    : _serverUrl(std::move(serverUrl)), _app(app) {}

Net::RequestHeaders AwardsRequests::GetHeaders(const std::string& etag) const {
    const std::string caid = _app.Caid();
    // With caid "abc" and version "1.2" the user-agent becomes "abc/1.2".
    Net::RequestHeaders headers{{"Content-Type", ContentType},
                                {"x-vane-caid", caid},
                                {"x-vane-cuid", _app.Cuid()},
                                {"user-agent", caid + "/" + Engine::Application::version()}};
    // Without a tag the request is unconditional and asks for the full body.
    if (!etag.empty()) {
        headers.emplace_back("If-None-Match", etag);
    }
    return headers;
}

std::pair<std::string, std::string> AwardsRequests::GetIds() const {
    return {_app.Caid(), _app.Cuid()};
}

} // namespace Corvane::Awards
