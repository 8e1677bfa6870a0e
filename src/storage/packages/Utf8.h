#pragma once

#include <string>
#include <string_view>

namespace Corvane::CVR {

// UTF-8 to UTF-16 as a standard decoder does it: characters above U+FFFF
// become surrogate pairs, and each maximal malformed subsequence becomes one
// U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

} // namespace Corvane::CVR
