#pragma once

#include "net/HttpHeaders.h"

#include <string>
#include <utility>

namespace Corvane::Platform {
class IVaneAppController;
}

namespace Corvane::Awards {

// One awards service's base address and the headers every request to it
// carries. The app module must outlive it.
class AwardsRequests {
public:
    static constexpr const char* ContentType = "application/octet-stream";
    // No budget of its own: the transport's connect and stall limits end a
    // dead connection.
    static constexpr float RequestTimeoutSeconds = 0;

    AwardsRequests(std::string serverUrl, Platform::IVaneAppController& app);

    const std::string& ServerUrl() const { return _serverUrl; }
    // Content-Type, x-vane-caid, x-vane-cuid, user-agent, then If-None-Match
    // when `etag` is not empty.
    Net::RequestHeaders GetHeaders(const std::string& etag = {}) const;
    // (caid, cuid).
    std::pair<std::string, std::string> GetIds() const;

private:
    std::string _serverUrl;
    Platform::IVaneAppController& _app;
};

} // namespace Corvane::Awards
