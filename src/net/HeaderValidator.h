#pragma once

#include "net/HeaderErrorType.h"
#include "net/HttpHeaders.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Net {

// The character rules of request headers: keys are HTTP tokens (RFC 7230,
// 77 characters), values printable ASCII without '"', '(', ')' and '\' (91
// characters). Each check answers None when the text passes.
namespace HeaderValidator {

inline constexpr std::string_view SupportedKeySymbols =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-.^_|~`";

HeaderErrorType ValidateHeaderKey(const std::optional<std::string>& key);
// The empty value is valid.
HeaderErrorType ValidateHeaderValue(const std::optional<std::string>& value);
// The key check, then the value check.
HeaderErrorType ValidateHeaderKeyValue(const std::optional<std::string>& key,
                                       const std::optional<std::string>& value);
bool IsSupportedValueSymbol(char c);

// Checks every pair of `headers`. Each refused pair is written to the
// engine's error log ("Invalid header. key: ..."); with abortOnError the
// first one ends the check with nothing, else the answer keeps the pairs that
// passed, in order. An empty map is answered as it is.
std::optional<RequestHeaders> ValidateHeadersWithAnalytics(const RequestHeaders& headers,
                                                           const std::string& url, bool abortOnError);

// One line per header, "|key : value| ", or "null" for no map.
std::string ToText(const RequestHeaders* headers);

} // namespace HeaderValidator

} // namespace Corvane::Net
