#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
namespace Corvane::Base::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

// Throws FormatException for text that is not canonical Base64: a length
// that is not a multiple of four, a character outside the alphabet, or
// padding anywhere but at the end.
std::vector<std::uint8_t> Decode(std::string_view text);

} // namespace Corvane::Base::Base64
