/*
 * Parses a package front to back: file header, category table, resource table, with the position
 * after the last table becoming the data offset. The base class fixes that order and the bounds
 * checks, and each step starts at the stream position the step before it left. Subclasses replace
 * the Handle hooks to decide what is kept: a vector of headers, a set of headers, or nothing for a
 * table that is skipped. Later lookups turn a name into its 32-bit hash, ask the subclass for the
 * matching header and let the source read the bytes that header describes.
 */
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/CategoriesOnlyCvrPackageParser.h"
#include "storage/packages/CategorizedQuickCvrPackageParser.h"
#include "storage/packages/CategorizedSimpleCvrPackageParser.h"
#include "storage/packages/CvrCategoryHeadersProvider.h"
#include "storage/packages/CvrPackageParserBase.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/MemoryReadStream.h"
#include "storage/packages/PackageErrors.h"
#include "storage/packages/PackageLog.h"
#include "storage/packages/PackageReading.h"
#include "storage/packages/QuickCvrPackageParser.h"
#include "storage/packages/SimpleCvrPackageParser.h"

namespace Corvane::CVR {

// ---- CvrPackageParserBase ----

bool CvrPackageParserBase::Initialize(const std::filesystem::path& packageName) {
    // A failed open ends here with false, and no parse is attempted.
    return _source.Open(packageName) && Initialize();
}

bool CvrPackageParserBase::Initialize(std::span<const std::uint8_t> data) {
    _source.Open(data);
    return Initialize();
}

// The stream is taken by value, so the caller gives it up even when the parse then fails.
bool CvrPackageParserBase::Initialize(std::unique_ptr<ReadStream> stream) {
    _source.Open(std::move(stream));
    return Initialize();
}

// The parse shared by the three public forms. A std::exception from any step is logged and becomes
// false. Nothing is rolled back on failure: categories already stored stay in the subclass when
// the resource table is then refused.
bool CvrPackageParserBase::Initialize() {
    if (_source.Stream() == nullptr) {
        return false;
    }
    ReadStream& reader = *_source.Stream();
    try {
        const std::int64_t length = reader.Length();
        // The order is the layout of the file, and && stops at the first step that fails, so no
        // later step reads from a wrong position.
        return InitializeHeader(reader, length) && InitializeCategories(reader, length) &&
               InitializeResources(reader, length);
    } catch (const std::exception& error) {
        LogPackageException(error);
        return false;
    }
}

// The reader argument goes unused because the source reads the header itself; the next steps take
// their counts from FileHeader().
bool CvrPackageParserBase::InitializeHeader(ReadStream&, std::int64_t streamLength) {
    return _source.ReadHeader(streamLength);
}

bool CvrPackageParserBase::InitializeCategories(ReadStream& reader, std::int64_t streamLength) {
    const std::int64_t position = reader.Position();
    // Widened to 64 bits before multiplying, so that a huge 32-bit count cannot wrap to a small
    // size and pass the check below.
    const std::int64_t size =
        static_cast<std::int64_t>(FileHeader().categories_count) * CVRCategoryHeader::Size;
    // At least one byte has to follow the table. With the table at position 13 and 60 bytes long,
    // a stream of 73 bytes is refused and one of 74 passes.
    if (position + size >= streamLength) {
        return false;
    }
    return HandleCategories(reader, position, FileHeader().categories_count, CVRCategoryHeader::Size);
}

bool CvrPackageParserBase::InitializeResources(ReadStream& reader, std::int64_t streamLength) {
    const std::uint32_t count = FileHeader().resources_count;
    // A package without resources is refused even if it has categories. The check comes before
    // HandleResources, so a parser that discards the resource table meets it too.
    if (count == 0) {
        return false;
    }
    const std::int64_t size = static_cast<std::int64_t>(count) * CVRResourceHeader::Size;
    // The same strict bound as for categories: a resource table that ends exactly at the end of
    // the stream, with no data behind it, is refused.
    if (reader.Position() + size >= streamLength) {
        return false;
    }
    return HandleResources(count, reader, CVRResourceHeader::Size);
}

// Reads the table in batches and hands each decoded header to OnResourceHeaderExtracted, where the
// subclass stores it. Overrides that collect headers empty their container first and then call
// this.
bool CvrPackageParserBase::HandleResources(std::uint32_t resourcesCount, ReadStream& reader,
                                           std::size_t size) {
    // The size is the distance between entries. A smaller one would let FromBytes read beyond its
    // entry; a larger one is accepted.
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
    // The reader now stands behind the last entry, which is the point resource offsets count from.
    // A failed read returns earlier and leaves the data offset unset by this call.
    SetDataOffset(reader.Position());
    return true;
}

// The default keeps no categories and jumps over the table, counting from the given start.
// Overrides that read the table ignore that start and depend on the reader already standing there.
bool CvrPackageParserBase::HandleCategories(ReadStream& reader, std::int64_t streamPosition,
                                            std::uint32_t categoriesCount, std::size_t categoriesHeaderSize) {
    reader.SetPosition(streamPosition + static_cast<std::int64_t>(categoriesCount) *
                                            static_cast<std::int64_t>(categoriesHeaderSize));
    return true;
}

std::optional<std::vector<std::uint8_t>> CvrPackageParserBase::ResourceBytes(std::string_view resName) {
    return TryGetResourceBytes(HashValue::Hash(resName));
}

std::optional<std::vector<std::uint8_t>> CvrPackageParserBase::ResourceBytes(std::uint32_t hashName) {
    return TryGetResourceBytes(hashName);
}

std::optional<std::vector<std::uint8_t>> CvrPackageParserBase::TryGetResourceBytes(std::uint32_t assetHash) {
    // The lookup result is passed on even when it is empty; there is no separate check for an
    // unknown hash here.
    return _source.ReadResource(GetResourceHeader(assetHash));
}

std::optional<std::string> CvrPackageParserBase::TryGetResourceString(std::string_view assetName) {
    return TryGetResourceString(HashValue::Hash(assetName));
}

std::optional<std::string> CvrPackageParserBase::TryGetResourceString(std::uint32_t assetHash) {
    return Detail::AsText(TryGetResourceBytes(assetHash));
}

void CvrPackageParserBase::Dispose() {
    _source.Close();
}

// The number of whole entries that fit in 4096 bytes: entries of 12 bytes give 341, which fill
// 4092. A size of 0 gives 0 instead of a division by zero.
std::size_t CvrPackageParserBase::GetMaxBatchSize(std::size_t size) {
    return size == 0 ? 0 : 4096 / size;
}

// ---- CvrCategoryHeadersProvider ----

bool CvrCategoryHeadersProvider::Parse(ReadStream& reader,
                                       const std::function<void(const CVRCategoryHeader&)>& callback) const {
    if (_categoriesHeaderSize < CVRCategoryHeader::Size) {
        return false;
    }
    try {
        Detail::ReadTable(reader, _categoriesCount, _categoriesHeaderSize,
                          CvrPackageParserBase::GetMaxBatchSize(_categoriesHeaderSize),
                          [&](const std::uint8_t* entry) {
                              // The callback runs inside the try, so a std::exception it throws is
                              // logged and turned into false as well. Headers delivered before a
                              // failure are not taken back; the two callers below drop their
                              // partial container instead.
                              callback(CVRCategoryHeader::FromBytes(entry));
                              return true;
                          });
        return true;
    } catch (const std::exception& error) {
        LogPackageException(error);
        return false;
    }
}

std::optional<std::vector<CVRCategoryHeader>>
CvrCategoryHeadersProvider::ParseHeaders(ReadStream& reader) const {
    std::vector<CVRCategoryHeader> headers;
    headers.reserve(_categoriesCount);
    if (!Parse(reader, [&](const CVRCategoryHeader& header) { headers.push_back(header); })) {
        return std::nullopt;
    }
    return headers;
}

std::optional<CvrCategoryHeaderSet>
CvrCategoryHeadersProvider::ParseHeadersAsHashSet(ReadStream& reader) const {
    CvrCategoryHeaderSet headers;
    headers.reserve(_categoriesCount);
    if (!Parse(reader, [&](const CVRCategoryHeader& header) { headers.insert(header); })) {
        return std::nullopt;
    }
    return headers;
}

// ---- SimpleCvrPackageParser ----

std::optional<CVRResourceHeader> SimpleCvrPackageParser::GetResourceHeader(std::uint32_t assetHash) const {
    // The null argument leaves the category table out of the search; CategoryCount further down
    // swaps the two. A negative index means not found and must be tested before the cast to an
    // unsigned type.
    const std::int32_t index =
        CVRPackageParser::FindIndexOfFirstSorted(assetHash, &_cvrResourceHeaders, nullptr);
    if (index < 0) {
        return std::nullopt;
    }
    return _cvrResourceHeaders[static_cast<std::size_t>(index)];
}

bool SimpleCvrPackageParser::ContainsHash(std::uint32_t hashName) const {
    return CVRPackageParser::FindIndexOfFirstSorted(hashName, &_cvrResourceHeaders, nullptr) >= 0;
}

void SimpleCvrPackageParser::OnResourceHeaderExtracted(const CVRResourceHeader& header) {
    _cvrResourceHeaders.push_back(header);
}

bool SimpleCvrPackageParser::HandleResources(std::uint32_t resourcesCount, ReadStream& reader,
                                             std::size_t size) {
    // Starting from an empty vector keeps headers of an earlier parse from mixing with the new
    // ones.
    _cvrResourceHeaders = {};
    // When called through InitializeResources, the count has already been checked against the
    // stream length, so the reservation is bounded by the size of the package.
    _cvrResourceHeaders.reserve(resourcesCount);
    return CvrPackageParserBase::HandleResources(resourcesCount, reader, size);
}

// ---- QuickCvrPackageParser ----

std::optional<CVRResourceHeader> QuickCvrPackageParser::GetResourceHeader(std::uint32_t assetHash) const {
    // Only the hash is known here, so the probe finds its entry only if the set compares and
    // hashes headers by that field alone.
    const auto it = _cvrResourceHeaders.find(CVRResourceHeader(assetHash));
    if (it == _cvrResourceHeaders.end()) {
        return std::nullopt;
    }
    return *it;
}

bool QuickCvrPackageParser::ContainsHash(std::uint32_t hashName) const {
    return _cvrResourceHeaders.contains(CVRResourceHeader(hashName));
}

void QuickCvrPackageParser::OnResourceHeaderExtracted(const CVRResourceHeader& header) {
    // If an equal header is already in the set, insert changes nothing and the earlier table entry
    // stays.
    _cvrResourceHeaders.insert(header);
}

bool QuickCvrPackageParser::HandleResources(std::uint32_t resourcesCount, ReadStream& reader,
                                            std::size_t size) {
    _cvrResourceHeaders = {};
    _cvrResourceHeaders.reserve(resourcesCount);
    return CvrPackageParserBase::HandleResources(resourcesCount, reader, size);
}

// ---- Categorised variants ----

namespace {

// Returns -1 for an absent category, which keeps it apart from a present one whose count is 0.
std::int32_t CountOf(const CvrCategoryHeaderSet& set, std::uint32_t hashName) {
    const auto it = set.find(CVRCategoryHeader(hashName));
    return it == set.end() ? -1 : it->count;
}

bool ReadCategorySet(ReadStream& reader, std::uint32_t count, std::size_t size,
                     CvrCategoryHeaderSet& headers) {
    auto read = CvrCategoryHeadersProvider(count, size).ParseHeadersAsHashSet(reader);
    if (!read) {
        return false;
    }
    // Reached only after the whole table was read, so a failed read leaves the caller's set as it
    // was.
    headers = std::move(*read);
    return true;
}

} // namespace

std::int32_t CategorizedSimpleCvrPackageParser::CategoryCount(std::uint32_t hashName) const {
    const std::int32_t index =
        CVRPackageParser::FindIndexOfFirstSorted(hashName, nullptr, &_cvrCategoryHeaders);
    return index < 0 ? -1 : _cvrCategoryHeaders[static_cast<std::size_t>(index)].count;
}

bool CategorizedSimpleCvrPackageParser::HandleCategories(ReadStream& reader, std::int64_t /*streamPosition*/,
                                                         std::uint32_t categoriesCount,
                                                         std::size_t categoriesHeaderSize) {
    // Reading the table also moves the reader to its end, where the resource table is expected
    // next.
    auto headers = CvrCategoryHeadersProvider(categoriesCount, categoriesHeaderSize).ParseHeaders(reader);
    if (!headers) {
        return false;
    }
    _cvrCategoryHeaders = std::move(*headers);
    return true;
}

std::int32_t CategorizedQuickCvrPackageParser::CategoryCount(std::uint32_t hashName) const {
    return CountOf(_cvrCategoryHeaders, hashName);
}

bool CategorizedQuickCvrPackageParser::HandleCategories(ReadStream& reader, std::int64_t /*streamPosition*/,
                                                        std::uint32_t categoriesCount,
                                                        std::size_t categoriesHeaderSize) {
    return ReadCategorySet(reader, categoriesCount, categoriesHeaderSize, _cvrCategoryHeaders);
}

std::optional<CVRResourceHeader> CategoriesOnlyCvrPackageParser::GetResourceHeader(std::uint32_t) const {
    return std::nullopt;
}

bool CategoriesOnlyCvrPackageParser::ContainsHash(std::uint32_t) const {
    return false;
}

std::int32_t CategoriesOnlyCvrPackageParser::CategoryCount(std::uint32_t hashName) const {
    return CountOf(_cvrCategoryHeaders, hashName);
}

// Empty because the HandleResources below never reads an entry and so has no header to deliver.
void CategoriesOnlyCvrPackageParser::OnResourceHeaderExtracted(const CVRResourceHeader&) {}

// Jumps over the resource table but still records the data offset, as the base version does.
// InitializeResources has checked before that the table lies inside the stream.
bool CategoriesOnlyCvrPackageParser::HandleResources(std::uint32_t resourcesCount, ReadStream& reader,
                                                     std::size_t size) {
    reader.SetPosition(reader.Position() +
                       static_cast<std::int64_t>(resourcesCount) * static_cast<std::int64_t>(size));
    SetDataOffset(reader.Position());
    return true;
}

bool CategoriesOnlyCvrPackageParser::HandleCategories(ReadStream& reader, std::int64_t /*streamPosition*/,
                                                      std::uint32_t categoriesCount,
                                                      std::size_t categoriesHeaderSize) {
    return ReadCategorySet(reader, categoriesCount, categoriesHeaderSize, _cvrCategoryHeaders);
}

} // namespace Corvane::CVR
