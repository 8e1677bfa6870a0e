/*
 * Builds the two header lists of the content service out of a provider's values. The coordinator's
 * list is filled with Put and has the same four headers whatever the provider returns, while the
 * resource list goes through AddHeader, which drops an empty value, so its length varies. Entries
 * are appended, so the order of the calls is the order of the headers.
 */
#include "net/cgas/Headers.h"

namespace Corvane::CGAS::Headers {

namespace {

void Put(Net::RequestHeaders& headers, std::string_view key, std::string value) {
    headers.emplace_back(std::string(key), std::move(value));
}

std::string UserAgent(const IRequestsHeadersProvider& provider) {
    // Id "42" and version "1.3" give "42/1.3". With both empty the slash remains, so AddHeader
    // keeps this header in either case.
    return provider.CAID() + "/" + provider.AppVersion();
}

} // namespace

void AddHeader(Net::RequestHeaders& headers, std::string_view key, const std::string& value) {
    if (!value.empty()) {
        Put(headers, key, value);
    }
}

Net::RequestHeaders CreateForCoord(const IRequestsHeadersProvider& provider) {
    Net::RequestHeaders headers;
    Put(headers, _RequestHeaderKeepAlive, std::string(_RequestHeaderKeepAliveValue));
    Put(headers, _RequestHeaderConnection, std::string(_RequestHeaderConnectionValue));
    Put(headers, _RequestHeaderUserAgent, UserAgent(provider));
    Put(headers, _ContentTypeKey, std::string(_ContentTypeValue));
    return headers;
}

Net::RequestHeaders CreateForResource(const IRequestsHeadersProvider& provider) {
    Net::RequestHeaders headers;
    Put(headers, _RequestHeaderKeepAlive, std::string(_RequestHeaderKeepAliveValue));
    Put(headers, _RequestHeaderConnection, std::string(_RequestHeaderConnectionValue));
    // As text a number is not empty, "0" included, so AddHeader could not leave it out and the
    // range is tested here.
    if (const std::int32_t ram = provider.RAM(); ram > 0) {
        Put(headers, _RequestHeaderRam, std::to_string(ram));
    }
    AddHeader(headers, _RequestHeaderCaid, provider.CAID());
    AddHeader(headers, _RequestHeaderCuid, provider.CUID());
    AddHeader(headers, _RequestHeaderPlatform, provider.Platform());
    AddHeader(headers, _RequestHeaderAppVersion, provider.AppVersion());
    AddHeader(headers, _RequestHeaderScreenResolution, provider.ScreenResolution());
    AddHeader(headers, _RequestHeaderLocale, provider.Locale());
    AddHeader(headers, _RequestHeaderStatus, provider.Status());
    AddHeader(headers, _RequestHeaderUserAgent, UserAgent(provider));
    AddHeader(headers, _ContentTypeKey, std::string(_ContentTypeValue));
    return headers;
}

} // namespace Corvane::CGAS::Headers
