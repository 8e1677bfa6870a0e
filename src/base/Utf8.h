#pragma once

#include <string>
#include <string_view>
#include <vector>

// The system keeps its texts as UTF-8; these convert them where a format or
// a hash needs code points or UTF-16 units.
namespace Corvane::Base::Utf8 {

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or
// values above U+10FFFF, no cut sequence).
bool IsValid(std::string_view text);

// The code points of a well-formed text; false (and `out` incomplete) for a
// malformed one.
bool Decode(std::string_view text, std::vector<char32_t>& out);

// UTF-16 units as the platform's decoder makes them: characters above U+FFFF
// become surrogate pairs, and each maximal ill-formed subsequence becomes one
// U+FFFD, so hashes over these units match the platform's.
std::u16string ToUtf16(std::string_view text);

// Code points of any text: each maximal ill-formed subsequence becomes one
// U+FFFD, as in ToUtf16, so a bad text is shown, never refused.
std::u32string ToCodePoints(std::string_view text);

// UTF-8 of code points; surrogates and values above U+10FFFF become U+FFFD.
std::string FromCodePoints(std::u32string_view text);
void Append(std::string& out, char32_t c);

} // namespace Corvane::Base::Utf8
