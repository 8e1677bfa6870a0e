#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Byte forms of the system's texts, which are UTF-8 in memory.
namespace Corvane::DataManagement::TextEncoding {

bool IsValidUtf8(std::string_view text);

// UTF-16 little-endian bytes without a byte-order mark. Each maximal invalid
// UTF-8 subsequence becomes one U+FFFD, as the platform's decoder makes it.
std::vector<std::uint8_t> ToUtf16LE(std::string_view text);

// The byte forms a stored text may come in.
enum class Encoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Ascii, Latin1 };

// The whole of `bytes` read in `encoding`, as UTF-8 text. What the encoding
// cannot read becomes U+FFFD (for ASCII: "?"), as the platform's decoders
// make it: a maximal ill-formed UTF-8 subsequence, an unpaired surrogate, a
// cut final unit, a value above U+10FFFF. A byte-order mark is kept as text.
std::string Decode(std::span<const std::uint8_t> bytes, Encoding encoding = Encoding::Utf8);

std::vector<std::uint8_t> ToBytes(std::string_view text);
std::string FromBytes(const std::vector<std::uint8_t>& bytes);

} // namespace Corvane::DataManagement::TextEncoding
