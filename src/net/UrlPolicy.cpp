/*
 * Decides from the text alone whether a URL may be sent. The checks run from cheap to detailed: a
 * missing base link, forbidden characters, the scheme, and last a host cut out of the authority
 * part.
 */
#include "net/UrlPolicy.h"

#include "net/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace Corvane::Net::UrlPolicy {

namespace {
bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           EqualsIgnoreCase(std::string_view(text).substr(0, prefix.size()), prefix);
}
} // namespace

Base::Result<void, Refusal> Check(const std::string& url) {
    // An endpoint path without its base link is what an unset link gives.
    if (url.empty() || url.front() == '/') {
        return Base::Fail(Refusal::NoLink, NoServerLink);
    }
    const bool unsafe = std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
    if (unsafe) {
        return Base::Fail(Refusal::Unsupported, UnsupportedUrl);
    }
    std::size_t start = 0;
    if (StartsWithIgnoringCase(url, "http://")) {
        start = 7;
    } else if (StartsWithIgnoringCase(url, "https://")) {
        start = 8;
    } else {
        return Base::Fail(Refusal::Unsupported, UnsupportedUrl);
    }
    const std::size_t end = std::min(url.find_first_of("/?#", start), url.size());
    std::string authority = url.substr(start, end - start);
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) {
        authority.erase(0, at + 1);
    }
    std::string host = authority;
    // An IPv6 host has colons of its own: "[::1]:80" gives "::1". Without a closing bracket the
    // host is empty and refused.
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        host = close == std::string::npos ? std::string{} : host.substr(1, close - 1);
    } else if (const std::size_t colon = host.find(':'); colon != std::string::npos) {
        host.erase(colon);
    }
    if (host.empty()) {
        return Base::Fail(Refusal::Unsupported, UnsupportedUrl);
    }
    return {};
}

} // namespace Corvane::Net::UrlPolicy
