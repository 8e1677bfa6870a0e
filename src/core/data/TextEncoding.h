#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Byte forms of the system's texts, which are UTF-8 in memory.
namespace Corvane::DataManagement::TextEncoding {

bool IsValidUtf8(std::string_view text);

// UTF-16 little-endian bytes without a byte-order mark. Each maximal invalid
// UTF-8 subsequence becomes one U+FFFD, as the platform's decoder makes it.
std::vector<std::uint8_t> ToUtf16LE(std::string_view text);

std::vector<std::uint8_t> ToBytes(std::string_view text);
std::string FromBytes(const std::vector<std::uint8_t>& bytes);

} // namespace Corvane::DataManagement::TextEncoding
