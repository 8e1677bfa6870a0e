#pragma once

#include "base/Result.h"
#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/CVRFileHeader.h"
#include "storage/packages/CVRResourceHeader.h"
#include "storage/packages/CvrContentData.h"
#include "storage/packages/PackageErrors.h"
#include "storage/packages/PackageReading.h"
#include "storage/packages/ReadStream.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane::CVR {

enum class UnpackFailureReason { PathLeavesDestination, ResourceMissing, ResourceDamaged };

// Unpacking stopped on a listed path or a resource it could not write out;
// the reason says which, the message names the resource.
class UnpackException : public InvalidDataException {
public:
    UnpackException(UnpackFailureReason reason, const std::string& message)
        : InvalidDataException(message), _reason(reason) {}
    UnpackFailureReason Reason() const { return _reason; }

private:
    UnpackFailureReason _reason;
};

// Opens a resource package once, keeps its header tables and serves any
// number of lookups by name or hash from the still-open stream.
//
// Use: construct, one Initialize, lookups, then Dispose or destruction (the
// stream is released either way, also after a failed Initialize). An
// instance serves one thread at a time: every lookup moves the stream.
// Bad input never throws: Initialize and lookups answer false or none.
class CVRPackageParser {
public:
    CVRPackageParser() = default;
    ~CVRPackageParser() = default;
    CVRPackageParser(const CVRPackageParser&) = delete;
    CVRPackageParser& operator=(const CVRPackageParser&) = delete;
    CVRPackageParser(CVRPackageParser&&) noexcept = default;
    CVRPackageParser& operator=(CVRPackageParser&&) noexcept = default;

    // Opens the file for reading and keeps it open until Dispose. A file
    // that cannot be opened is logged; false.
    bool Initialize(const std::filesystem::path& packageName);
    // Reads from the caller's bytes without copying them: they must stay
    // alive and unchanged while the parser lives.
    bool Initialize(std::span<const std::uint8_t> data);
    // A temporary array would be gone before the first lookup.
    bool Initialize(std::vector<std::uint8_t>&& data) = delete;
    // Takes the stream and reads from its current position.
    bool Initialize(std::unique_ptr<ReadStream> stream);
    // The common step on the stream already held; false without one.
    bool Initialize();

    std::optional<std::vector<std::uint8_t>> ResourceBytes(std::string_view resName);
    std::optional<std::vector<std::uint8_t>> ResourceBytes(std::uint32_t hashName);
    // The first header with the hash wins; none when it is absent, cut short
    // or damaged.
    std::optional<std::vector<std::uint8_t>> TryGetResourceBytes(std::uint32_t assetHash);
    // The resource's bytes read as text in `encoding`, given as UTF-8.
    std::optional<std::string> TryGetResourceString(
        std::string_view assetName,
        DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);
    std::optional<std::string> TryGetResourceString(
        std::uint32_t assetHash,
        DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);

    bool ContainsHash(std::uint32_t hashName) const;
    // The count of the first category with the hash; -1 when none.
    std::int32_t CategoryCount(std::uint32_t hashName) const;

    // The index of the first header with hash `x` in `categories` when given,
    // else in `resources`; -1 when absent or when neither is given. Scans
    // linearly: no order is needed despite the name. The parser's own
    // lookups use the index it builds when it opens the package.
    static std::int32_t FindIndexOfFirstSorted(std::uint32_t x,
                                               const std::vector<CVRResourceHeader>* resources,
                                               const std::vector<CVRCategoryHeader>* categories);

    // The package's own listing: the resource "cvr_content" when present
    // (none if it does not parse), else the first resource in table order
    // that parses as a listing with at least one resource entry.
    std::optional<CvrContentData> FindContent();
    // Writes every listed resource to destination + its listed path, each
    // through the core's AtomicFile; false when the package has no listing.
    // A path that leaves the destination or a listed resource the package
    // lacks or cannot deliver throws UnpackException; files already written
    // stay. Folders that cannot be made and files that cannot be written
    // throw IOException.
    bool UnpackByContentFile(const std::filesystem::path& destination);
    // Writes every resource in table order to destination/<decimal hash>.
    // An unreadable resource throws UnpackException.
    void UnpackByHashes(const std::filesystem::path& destination);

    // Closes and releases the stream; lookups fail afterwards.
    void Dispose();

    // Decompressed bytes one lookup, or one whole unpack, may produce
    // (entries sharing a gzip member count each time); 256 MiB by default.
    void SetDecompressionBudget(std::int64_t bytes) { _source.SetDecompressionBudget(bytes); }

    const CVRFileHeader& FileHeader() const { return _source.FileHeader(); }
    const std::vector<CVRCategoryHeader>& CategoryHeaders() const { return _cvrCategoryHeaders; }
    const std::vector<CVRResourceHeader>& ResourceHeaders() const { return _cvrResourceHeaders; }
    // Where the data area starts within the stream.
    std::int64_t DataOffset() const { return _source.DataOffset(); }

private:
    std::optional<std::vector<std::uint8_t>> ReadByHash(std::uint32_t assetHash, Detail::InflateBudget* call);
    std::int32_t ResourceIndex(std::uint32_t hash) const;

    Detail::PackageSource _source;
    std::vector<CVRCategoryHeader> _cvrCategoryHeaders;
    std::vector<CVRResourceHeader> _cvrResourceHeaders;
    // Hash to the index of its first header, built once when the package
    // opens: lookups do not scan tables of a million entries.
    std::unordered_map<std::uint32_t, std::int32_t> _resourceByHash;
    std::unordered_map<std::uint32_t, std::int32_t> _categoryByHash;
};

} // namespace Corvane::CVR
