#pragma once

#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core::Records::StringExt {

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

// Text of more than `maxLength` characters (code points; a UTF-8 sequence is
// never split) cut to its last `maxLength` when `trimFromEnd`, else to its
// first. A `maxLength` under 1 means 128.
std::string Truncate(std::string_view text, int maxLength, bool trimFromEnd);

} // namespace Corvane::Tallyrun::Events::Core::Records::StringExt
