#pragma once

#include "core/data/TextEncoding.h"
#include "storage/packages/CVRFileHeader.h"
#include "storage/packages/ReadStream.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::CVR {

// Reads one resource of a package and keeps its bytes. Initialize can be
// true while nothing was found (the package lacks the resource), so callers
// test TryGetResourceBytes for none; an empty resource makes Initialize
// false. Errors are logged, never thrown. One thread at a time.
class SingleResourceCvrPackageParser {
public:
    bool Initialize(const std::filesystem::path& packageName, std::string_view resourceName);
    // Opens the file, reads and releases it.
    bool Initialize(const std::filesystem::path& packageName, std::uint32_t resourceHash);
    // Reads from the stream's current position; the stream stays the caller's.
    bool Initialize(ReadStream* stream, std::uint32_t assetHash);
    bool Initialize(std::span<const std::uint8_t> data, std::string_view resourceName);

    const std::optional<std::vector<std::uint8_t>>& TryGetResourceBytes() const { return _resourceData; }
    // The kept bytes read as text in `encoding`, given as UTF-8; none when
    // nothing was found.
    std::optional<std::string> TryGetResourceString(
        DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8) const;

    const CVRFileHeader& FileHeader() const { return _cvrFileHeader; }

private:
    CVRFileHeader _cvrFileHeader;
    std::optional<std::vector<std::uint8_t>> _resourceData;
};

} // namespace Corvane::CVR
