#pragma once

#include <string>
#include <string_view>

namespace Corvane::Platform {

// `text` as a JSON string literal, quotes included: quotes, backslashes and
// control characters escaped, malformed UTF-8 replaced by U+FFFD. For the
// JSON texts the wrappers write by hand to keep the native side's field
// order and spacing.
std::string JsonQuote(std::string_view text);

} // namespace Corvane::Platform
