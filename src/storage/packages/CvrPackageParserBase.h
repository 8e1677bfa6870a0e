#pragma once

#include "storage/packages/CVRFileHeader.h"
#include "storage/packages/CVRResourceHeader.h"
#include "storage/packages/PackageReading.h"
#include "storage/packages/ReadStream.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::CVR {

// The configurable family of header-list readers: each subclass decides what
// it keeps of the tables (a list or a hash set of resource headers, the
// category headers, or the categories alone). The base reads the header
// tables in blocks of at most 4096 bytes.
//
// Use as CVRPackageParser: construct, one Initialize, lookups, Dispose or
// destruction; the stream is released either way. Unlike CVRPackageParser,
// a package without resources does not initialise.
class CvrPackageParserBase {
public:
    CvrPackageParserBase() = default;
    virtual ~CvrPackageParserBase() = default;
    CvrPackageParserBase(const CvrPackageParserBase&) = delete;
    CvrPackageParserBase& operator=(const CvrPackageParserBase&) = delete;

    bool Initialize(const std::filesystem::path& packageName);
    // The caller's bytes, not copied: they must outlive the parser.
    bool Initialize(std::span<const std::uint8_t> data);
    // A temporary array would be gone before the first lookup.
    bool Initialize(std::vector<std::uint8_t>&& data) = delete;
    bool Initialize(std::unique_ptr<ReadStream> stream);
    bool Initialize();

    std::optional<std::vector<std::uint8_t>> ResourceBytes(std::string_view resName);
    std::optional<std::vector<std::uint8_t>> ResourceBytes(std::uint32_t hashName);
    // None when the resource is absent, cut short or damaged.
    std::optional<std::vector<std::uint8_t>> TryGetResourceBytes(std::uint32_t assetHash);
    // The resource's bytes read as text in `encoding`, given as UTF-8.
    std::optional<std::string> TryGetResourceString(
        std::string_view assetName,
        DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);
    std::optional<std::string> TryGetResourceString(
        std::uint32_t assetHash,
        DataManagement::TextEncoding::Encoding encoding = DataManagement::TextEncoding::Encoding::Utf8);

    // Closes and releases the stream.
    virtual void Dispose();
    virtual std::optional<CVRResourceHeader> GetResourceHeader(std::uint32_t assetHash) const = 0;
    virtual bool ContainsHash(std::uint32_t hashName) const = 0;

    // 4096 / size entries fit one read request; 0 for size 0.
    static std::size_t GetMaxBatchSize(std::size_t size);

    const CVRFileHeader& FileHeader() const { return _source.FileHeader(); }
    std::int64_t DataOffset() const { return _source.DataOffset(); }

protected:
    // Receives each resource header read, in table order.
    virtual void OnResourceHeaderExtracted(const CVRResourceHeader& header) = 0;
    // Reads the resource table from the current position (it fits the
    // stream) and sets the data start after it.
    virtual bool HandleResources(std::uint32_t resourcesCount, ReadStream& reader, std::size_t size);
    // The category table starts at `streamPosition` and fits the stream; the
    // base steps over it.
    virtual bool HandleCategories(ReadStream& reader, std::int64_t streamPosition,
                                  std::uint32_t categoriesCount, std::size_t categoriesHeaderSize);

    bool InitializeHeader(ReadStream& reader, std::int64_t streamLength);
    bool InitializeCategories(ReadStream& reader, std::int64_t streamLength);
    bool InitializeResources(ReadStream& reader, std::int64_t streamLength);

    ReadStream* ResourceStream() const { return _source.Stream(); }
    // Where the data area starts, set once the resource table is passed.
    void SetDataOffset(std::int64_t offset) { _source.SetDataOffset(offset); }

private:
    Detail::PackageSource _source;
};

} // namespace Corvane::CVR
