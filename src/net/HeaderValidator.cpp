/*
 * Checks request headers pair by pair and logs the ones it refuses. ValidateHeadersWithAnalytics
 * runs each pair through the key check and then the value check, copies the passing ones to a new
 * list and writes a log line for a failing one, its value masked when the key looks like a
 * credential. The checks keep no state, so they can also be called on their own, in any order.
 */
#include "net/HeaderValidator.h"

#include "core/log/EngineConsole.h"

#include <algorithm>
#include <cctype>

namespace Corvane::Net {

namespace HeaderValidator {

// Tab, CR and LF fall below 32, so a value cannot break into a second header line; bytes from 128
// up, as in UTF-8 text beyond ASCII, fail the upper bound.
bool IsSupportedValueSymbol(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 32 && u <= 126 && c != '"' && c != '(' && c != ')' && c != '\\';
}

HeaderErrorType ValidateHeaderKey(const std::optional<std::string>& key) {
    if (!key) {
        return HeaderErrorType::NullKey;
    }
    // Must come before the token check: all_of over an empty key is true, so "" would otherwise
    // pass as a valid token.
    const bool blank =
        std::all_of(key->begin(), key->end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    if (blank) {
        return HeaderErrorType::EmptyKey;
    }
    const bool token = std::all_of(key->begin(), key->end(), [](char c) {
        return SupportedKeySymbols.find(c) != std::string_view::npos;
    });
    return token ? HeaderErrorType::None : HeaderErrorType::IncorrectSymbolsKey;
}

HeaderErrorType ValidateHeaderValue(const std::optional<std::string>& value) {
    if (!value) {
        return HeaderErrorType::NullValue;
    }
    return std::all_of(value->begin(), value->end(), IsSupportedValueSymbol)
               ? HeaderErrorType::None
               : HeaderErrorType::IncorrectSymbolsValue;
}

HeaderErrorType ValidateHeaderKeyValue(const std::optional<std::string>& key,
                                       const std::optional<std::string>& value) {
    const HeaderErrorType keyError = ValidateHeaderKey(key);
    return keyError != HeaderErrorType::None ? keyError : ValidateHeaderValue(value);
}

namespace {
// Credentials never reach the log, even when refused.
std::string LoggedValue(const std::string& key, const std::optional<std::string>& value) {
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Matches anywhere in the lowered key, so "X-Api-Key" is masked through "key". An absent or
    // empty value is logged as empty text.
    for (const char* secret : {"auth", "token", "cookie", "secret", "session", "password", "key"}) {
        if (lower.find(secret) != std::string::npos && value && !value->empty()) {
            return "***";
        }
    }
    return value.value_or("");
}
} // namespace

std::optional<RequestHeaders> ValidateHeadersWithAnalytics(const RequestHeaders& headers,
                                                           const std::string& url, bool abortOnError) {
    if (headers.empty()) {
        return headers;
    }
    RequestHeaders valid;
    valid.reserve(headers.size());
    for (const auto& [key, value] : headers) {
        // The key is a plain string here, so NullKey cannot arise; an absent value does give
        // NullValue.
        const HeaderErrorType error = ValidateHeaderKeyValue(key, value);
        if (error == HeaderErrorType::None) {
            valid.emplace_back(key, value);
            continue;
        }
        Log::EngineConsole::Write(Log::ConsoleLevel::Exception,
                                  "Invalid header. key: '" + key + "', value: '" + LoggedValue(key, value) +
                                      "', error: " + std::string(Base::NameOf(error)) + ", url: '" + url +
                                      "'");
        if (abortOnError) {
            return std::nullopt;
        }
    }
    // May be an empty list when every pair was refused, which callers must tell apart from the
    // nothing returned on abort.
    return valid;
}

std::string ToText(const RequestHeaders* headers) {
    if (!headers) {
        return "null";
    }
    std::string text;
    for (const auto& [key, value] : *headers) {
        text += "|" + key + " : " + value.value_or("") + "| \n";
    }
    return text;
}

} // namespace HeaderValidator

} // namespace Corvane::Net
