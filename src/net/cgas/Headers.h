#pragma once

#include "net/HttpHeaders.h"
#include "net/cgas/IRequestsHeadersProvider.h"

#include <string>
#include <string_view>

// The headers of the content service's coordinator and content requests, in
// the order the service expects them. Downloads from the content hosts carry
// none of them.
namespace Corvane::CGAS::Headers {

inline constexpr std::string_view _RequestHeaderConnection = "connection";
inline constexpr std::string_view _RequestHeaderConnectionValue = "keep-alive";
inline constexpr std::string_view _RequestHeaderKeepAlive = "keep-alive";
inline constexpr std::string_view _RequestHeaderKeepAliveValue = "timeout=600, max=1000";
inline constexpr std::string_view _RequestHeaderUserAgent = "user-agent";
inline constexpr std::string_view _ContentTypeKey = "Content-Type";
inline constexpr std::string_view _ContentTypeValue = "application/octet-stream";
inline constexpr std::string_view _RequestHeaderRam = "x-vane-ram";
inline constexpr std::string_view _RequestHeaderCaid = "x-vane-caid";
inline constexpr std::string_view _RequestHeaderCuid = "x-vane-cuid";
inline constexpr std::string_view _RequestHeaderPlatform = "x-vane-platform";
inline constexpr std::string_view _RequestHeaderAppVersion = "x-vane-app-version";
inline constexpr std::string_view _RequestHeaderScreenResolution = "x-vane-screen-resolution";
inline constexpr std::string_view _RequestHeaderLocale = "x-vane-locale";
inline constexpr std::string_view _RequestHeaderStatus = "x-vane-status";

// keep-alive, connection, user-agent ("CAID/AppVersion"), Content-Type.
Net::RequestHeaders CreateForCoord(const IRequestsHeadersProvider& provider);
// keep-alive, connection, x-vane-ram when above 0, then each of caid, cuid,
// platform, app version, screen resolution, locale, status, user-agent and
// Content-Type when not empty.
Net::RequestHeaders CreateForResource(const IRequestsHeadersProvider& provider);
// Adds the header only when `value` is not empty.
void AddHeader(Net::RequestHeaders& headers, std::string_view key, const std::string& value);

} // namespace Corvane::CGAS::Headers
