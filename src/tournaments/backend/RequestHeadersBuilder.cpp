/*
 * Builds the header list of a tournament request and reads single values out of a reply's headers.
 * BuildHeaders combines the per-request info with app values and passes each pair through
 * TryAddItem, which drops empty values. The two readers return none for a missing header, so
 * callers can fall back to another header or a default.
 */
#include "tournaments/backend/RequestHeadersBuilder.h"

#include "tournaments/backend/AppInfoProvider.h"

#include <charconv>

namespace Corvane::Tallyrun::Tournaments {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
} // namespace

Net::RequestHeaders RequestHeadersBuilder::BuildHeaders() const {
    Net::RequestHeaders headers;
    const auto& info = *_appInfoProvider;
    const std::string version = info.AppVersion();
    TryAddItem(CuidHeader, _headersInfo.authToken, headers);
    TryAddItem(CaidHeader, info.Caid(), headers);
    TryAddItem(VersionHeader, version, headers);
    // The slash keeps this value from ever being empty, so the user agent is sent even without an
    // id or a version.
    TryAddItem(UserAgentHeader, info.Caid() + "/" + version, headers);
    TryAddItem(RequestHeaderConnection, std::string(RequestHeaderConnectionValue), headers);
    TryAddItem(RequestHeaderKeepAlive, std::string(RequestHeaderKeepAliveValue), headers);
    std::string groups;
    for (const auto& group : info.ActualGroups()) {
        // ActualGroups leaves out empty names, so the text is empty only before the first group:
        // "a" and "b" give "a,b".
        groups += (groups.empty() ? "" : ",") + group;
    }
    TryAddItem(AbHeader, groups, headers);
    TryAddItem(StateHeader, _headersInfo.lastState, headers);
    TryAddItem(ActionHeader, std::string(RequestReasonName(_headersInfo.reason)), headers);
    TryAddItem(TournamentHeader, _headersInfo.tournamentId, headers);
    // Both 0 and -1 mean that there is no failure to report. Code 500 with the message "try later"
    // is sent as "500,try later", and without a message as "500".
    if (_headersInfo.lastErrorCode > 0) {
        std::string value = std::to_string(_headersInfo.lastErrorCode);
        if (!_headersInfo.lastErrorMessage.empty()) {
            value += "," + _headersInfo.lastErrorMessage;
        }
        TryAddItem(LastErrorHeader, value, headers);
    }
    return headers;
}

void RequestHeadersBuilder::TryAddItem(std::string_view key, const std::string& value,
                                       Net::RequestHeaders& headers) {
    if (value.empty()) {
        return;
    }
    // A name already in the list gets the new value in its old place, so the order stays and no
    // name appears twice. The comparison respects letter case, unlike the lookup in a reply.
    for (auto& [name, existing] : headers) {
        if (name == key) {
            existing = value;
            return;
        }
    }
    headers.emplace_back(std::string(key), value);
}

std::optional<std::int64_t> RequestHeadersBuilder::RetrieveLongHeader(const Net::ResponseHeaders& headers,
                                                                      std::string_view key) {
    auto text = Net::FindHeader(headers, std::string(key));
    if (!text) {
        return std::nullopt;
    }
    std::string_view digits = *text;
    while (!digits.empty() && IsBlank(digits.front())) {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && IsBlank(digits.back())) {
        digits.remove_suffix(1);
    }
    // from_chars accepts a minus but no plus, so a plus is removed by hand. The check after it
    // refuses "+-5", which would otherwise read as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: " +42 " gives 42, while "42s", a lone "+" and a number
    // beyond 64 bits give none.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> RequestHeadersBuilder::RetrieveStringHeader(const Net::ResponseHeaders& headers,
                                                                       std::string_view key) {
    auto value = Net::FindHeader(headers, std::string(key));
    // An empty value is treated like a missing header, so a returned string has at least one
    // character.
    if (!value || value->empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace Corvane::Tallyrun::Tournaments
