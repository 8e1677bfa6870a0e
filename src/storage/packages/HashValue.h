#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::CVR {

// The 32-bit name hash that identifies every resource and category of a
// package: Bob Jenkins' lookup2 with initial value 0, taken over the name's
// UTF-16 code units (each unit added with its full 16-bit value). Stateless
// and safe from any thread. Nothing is cached: callers that look the same
// name up often keep the hash.
namespace HashValue {

std::uint32_t Hash(std::u16string_view szString);
// UTF-8 text, hashed over the UTF-16 units it decodes to, so that a name
// hashes the same as in the game's own strings. A malformed sequence
// counts as one U+FFFD unit, as a UTF-8 decoder replaces it.
std::uint32_t Hash(std::string_view utf8);
inline std::uint32_t Hash(const char* utf8) {
    return Hash(std::string_view(utf8));
}

// The lookup2 mix of three values, in place.
void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c);
} // namespace HashValue

} // namespace Corvane::CVR
