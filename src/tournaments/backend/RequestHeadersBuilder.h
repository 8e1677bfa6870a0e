#pragma once

#include "net/HttpHeaders.h"
#include "tournaments/backend/HeadersInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Tournaments {

class AppInfoProvider;

// The headers of one tournament request, and the readers of a reply's.
class RequestHeadersBuilder {
public:
    static constexpr std::string_view CuidHeader = "X-Vane-Cuid";
    static constexpr std::string_view CaidHeader = "X-Vane-Caid";
    static constexpr std::string_view VersionHeader = "X-Vane-Version";
    static constexpr std::string_view AbHeader = "X-Vane-Ab";
    static constexpr std::string_view StateHeader = "X-Vane-State";
    static constexpr std::string_view ActionHeader = "X-Vane-Action";
    static constexpr std::string_view TournamentHeader = "X-Vane-Tournament";
    static constexpr std::string_view LastErrorHeader = "X-Vane-Last-Error";
    static constexpr std::string_view UserAgentHeader = "user-agent";
    static constexpr std::string_view RequestHeaderConnection = "connection";
    static constexpr std::string_view RequestHeaderConnectionValue = "keep-alive";
    static constexpr std::string_view RequestHeaderKeepAlive = "keep-alive";
    static constexpr std::string_view RequestHeaderKeepAliveValue = "timeout=600, max=1000";

    RequestHeadersBuilder(HeadersInfo info, const AppInfoProvider& appInfoProvider)
        : _headersInfo(std::move(info)), _appInfoProvider(&appInfoProvider) {}

    // In the protocol's order; a header without a value is left out.
    Net::RequestHeaders BuildHeaders() const;

    // Appends the pair only when the value is not empty.
    static void TryAddItem(std::string_view key, const std::string& value, Net::RequestHeaders& headers);

    // Reply headers are matched ignoring the name's letter case. A number is
    // a signed 64-bit decimal, blanks around it allowed; none otherwise.
    static std::optional<std::int64_t> RetrieveLongHeader(const Net::ResponseHeaders& headers,
                                                          std::string_view key);
    // None when the header is missing or empty.
    static std::optional<std::string> RetrieveStringHeader(const Net::ResponseHeaders& headers,
                                                           std::string_view key);

private:
    HeadersInfo _headersInfo;
    const AppInfoProvider* _appInfoProvider;
};

} // namespace Corvane::Tallyrun::Tournaments
