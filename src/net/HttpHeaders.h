#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Net {

// Request headers in the caller's order; an absent value is never sent.
using RequestHeaders = std::vector<std::pair<std::string, std::optional<std::string>>>;
// Response headers as the transport reports them, in arrival order.
using ResponseHeaders = std::vector<std::pair<std::string, std::string>>;

// The value of `name` (ignoring case), or nothing.
std::optional<std::string> FindHeader(const ResponseHeaders& headers, const std::string& name);

} // namespace Corvane::Net
