/*
 * Opens a package from a path, bytes or a stream, reads its tables in order and serves resources
 * by name hash. Initialize() reads the file header, passes the category table, then reads the
 * resource table; the later steps start where the one before left the reader. Headers go to the
 * subclass through OnResourceHeaderExtracted and come back through GetResourceHeader at lookup.
 * The shared source holds the stream, the file header and the data start, so lookups need a
 * successful Initialize first.
 */
#include "storage/packages/CvrPackageParserBase.h"

#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/PackageErrors.h"
#include "storage/packages/PackageLog.h"
#include "storage/packages/PackageReading.h"

namespace Corvane::CVR {

bool CvrPackageParserBase::Initialize(const std::filesystem::path& packageName) {
    return _source.Open(packageName) && Initialize();
}

bool CvrPackageParserBase::Initialize(std::span<const std::uint8_t> data) {
    _source.Open(data);
    return Initialize();
}

bool CvrPackageParserBase::Initialize(std::unique_ptr<ReadStream> stream) {
    _source.Open(std::move(stream));
    return Initialize();
}

bool CvrPackageParserBase::Initialize() {
    if (_source.Stream() == nullptr) {
        return false;
    }
    ReadStream& reader = *_source.Stream();
    try {
        const std::int64_t length = reader.Length();
        // && stops at the first step that fails. The later steps use counts from the file header,
        // so the order is fixed. A table that does not fit gives false without a log entry.
        return InitializeHeader(reader, length) && InitializeCategories(reader, length) &&
               InitializeResources(reader, length);
    } catch (const std::exception& error) {
        LogPackageException(error);
        return false;
    }
}

bool CvrPackageParserBase::InitializeHeader(ReadStream&, std::int64_t streamLength) {
    return _source.ReadHeader(streamLength);
}

bool CvrPackageParserBase::InitializeCategories(ReadStream& reader, std::int64_t streamLength) {
    const std::int64_t position = reader.Position();
    const std::int64_t size =
        static_cast<std::int64_t>(FileHeader().categories_count) * CVRCategoryHeader::Size;
    // At least one byte has to follow the table: 50 bytes from position 100 need a stream of 151
    // or more.
    if (position + size >= streamLength) {
        return false;
    }
    return HandleCategories(reader, position, FileHeader().categories_count, CVRCategoryHeader::Size);
}

bool CvrPackageParserBase::InitializeResources(ReadStream& reader, std::int64_t streamLength) {
    const std::uint32_t count = FileHeader().resources_count;
    if (count == 0) {
        return false;
    }
    // Widened before multiplying, so a large count cannot wrap in 32 bits and pass the check.
    const std::int64_t size = static_cast<std::int64_t>(count) * CVRResourceHeader::Size;
    if (reader.Position() + size >= streamLength) {
        return false;
    }
    return HandleResources(count, reader, CVRResourceHeader::Size);
}

bool CvrPackageParserBase::HandleResources(std::uint32_t resourcesCount, ReadStream& reader,
                                           std::size_t size) {
    if (size < CVRResourceHeader::Size) {
        return false;
    }
    try {
        Detail::ReadTable(reader, resourcesCount, size, GetMaxBatchSize(size),
                          [&](const std::uint8_t* entry) {
                              OnResourceHeaderExtracted(CVRResourceHeader::FromBytes(entry));
                              return true;
                          });
    } catch (const std::exception& error) {
        LogPackageException(error);
        return false;
    }
    // Relies on ReadTable leaving the reader just after the last entry, where the data starts. A
    // failed read returns above and does not set the offset.
    SetDataOffset(reader.Position());
    return true;
}

bool CvrPackageParserBase::HandleCategories(ReadStream& reader, std::int64_t streamPosition,
                                            std::uint32_t categoriesCount, std::size_t categoriesHeaderSize) {
    // An override that reads the table has to leave the reader at this same position, where the
    // resource table is expected.
    reader.SetPosition(streamPosition + static_cast<std::int64_t>(categoriesCount) *
                                            static_cast<std::int64_t>(categoriesHeaderSize));
    return true;
}

std::optional<std::vector<std::uint8_t>> CvrPackageParserBase::ResourceBytes(std::string_view resName) {
    // Lookups go by hash alone, so two names with one hash give the same resource.
    return TryGetResourceBytes(HashValue::Hash(resName));
}

std::optional<std::vector<std::uint8_t>> CvrPackageParserBase::ResourceBytes(std::uint32_t hashName) {
    return TryGetResourceBytes(hashName);
}

std::optional<std::vector<std::uint8_t>> CvrPackageParserBase::TryGetResourceBytes(std::uint32_t assetHash) {
    return _source.ReadResource(GetResourceHeader(assetHash));
}

std::optional<std::string>
CvrPackageParserBase::TryGetResourceString(std::string_view assetName,
                                           DataManagement::TextEncoding::Encoding encoding) {
    return TryGetResourceString(HashValue::Hash(assetName), encoding);
}

std::optional<std::string>
CvrPackageParserBase::TryGetResourceString(std::uint32_t assetHash,
                                           DataManagement::TextEncoding::Encoding encoding) {
    return Detail::AsText(TryGetResourceBytes(assetHash), encoding);
}

void CvrPackageParserBase::Dispose() {
    _source.Close();
}

std::size_t CvrPackageParserBase::GetMaxBatchSize(std::size_t size) {
    // Rounds down: entries of 12 bytes give 341, which is 4092 bytes; a size over 4096 gives 0.
    return size == 0 ? 0 : 4096 / size;
}

} // namespace Corvane::CVR
