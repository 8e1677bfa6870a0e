#pragma once

#include "core/data/TextEncoding.h"
#include "storage/packages/CvrFailMessage.h"
#include "storage/packages/ReadStream.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Fetches one resource from a package without keeping the header tables:
// reads the file header, skips the categories and scans the resource table
// for one hash through a fixed buffer on the stack. Stateless and safe from
// any thread for separate packages; never throws: every failure comes back as
// a CvrFailMessage saying why.
namespace Corvane::CVR::OptimizedSingleResourceCvrPackageParser {

inline constexpr std::size_t HeaderSize = 13;
inline constexpr std::size_t CategoryHeaderSize = 6;
inline constexpr std::size_t ResourceHeaderSize = 12;
inline constexpr std::size_t MaxBufferSize = 1020; // 85 resource headers

using Bytes = std::vector<std::uint8_t>;

// The package as a file path.
CvrResult<Bytes> TryGetBytes(const std::filesystem::path& packageName, std::uint32_t resourceHash);
CvrResult<Bytes> TryGetBytes(const std::filesystem::path& packageName, std::string_view resourceName);
// The package as bytes (not copied).
CvrResult<Bytes> TryGetBytes(std::span<const std::uint8_t> data, std::uint32_t resourceHash);
CvrResult<Bytes> TryGetBytes(std::span<const std::uint8_t> data, std::string_view resourceName);
// An open stream read from its current position; the caller keeps it, and
// its position is left wherever the read ended.
CvrResult<Bytes> TryGetBytes(ReadStream* stream, std::uint32_t resourceHash);
CvrResult<Bytes> TryGetBytes(ReadStream* stream, std::string_view resourceName);

// The same six, giving the bytes read as text in `encoding` (UTF-8 when
// none is given), as UTF-8.
CvrResult<std::string>
TryGetString(const std::filesystem::path& packageName, std::uint32_t resourceHash,
             DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);
CvrResult<std::string>
TryGetString(const std::filesystem::path& packageName, std::string_view resourceName,
             DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);
CvrResult<std::string>
TryGetString(std::span<const std::uint8_t> data, std::uint32_t resourceHash,
             DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);
CvrResult<std::string>
TryGetString(std::span<const std::uint8_t> data, std::string_view resourceName,
             DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);
CvrResult<std::string>
TryGetString(ReadStream* stream, std::uint32_t resourceHash,
             DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);
CvrResult<std::string>
TryGetString(ReadStream* stream, std::string_view resourceName,
             DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);

} // namespace Corvane::CVR::OptimizedSingleResourceCvrPackageParser
