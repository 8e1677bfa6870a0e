#pragma once

#include "core/runtime/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Net {

// Request headers in the caller's order; an absent value is never sent.
using RequestHeaders = std::vector<std::pair<std::string, std::optional<std::string>>>;
// Response headers as the transport reports them, in arrival order.
using ResponseHeaders = std::vector<std::pair<std::string, std::string>>;

// ASCII letter case ignored, as HTTP compares names.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The value of `name` (ignoring case), or nothing.
std::optional<std::string> FindHeader(const ResponseHeaders& headers, const std::string& name);

// The wait a "Retry-After" value asks for, in seconds from `utcNow`: a count
// of seconds or an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT"); 0 for a date
// already past; nothing for a value that is neither.
std::optional<double> RetryAfterSeconds(std::string_view value, Core::DateTime utcNow);

} // namespace Corvane::Net
