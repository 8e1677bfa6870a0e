/*
 * Reads a package's header and its two tables into memory, then serves resources by hash from the
 * stream that stays open. The Initialize overloads that take an input hand it to the source and
 * end in the common step, which reads header, categories and resources in that order and then
 * records where the data starts. Lookups by name hash the name first, and byte lookups meet in
 * ReadByHash, which finds the entry through the hash index and lets the source read it. The unpack
 * methods use the same path but share one decompression budget across all their reads.
 */
#include "storage/packages/CVRPackageParser.h"

#include "base/Format.h"
#include "core/data/AtomicFile.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/PackageErrors.h"
#include "storage/packages/PackageFiles.h"
#include "storage/packages/PackageLog.h"
#include "storage/packages/PackageReading.h"

#include <string>

namespace Corvane::CVR {

namespace {

const char* const ContentResourceName = "cvr_content";

// One header table: false when not even one entry fits before the end of the
// stream; the whole table must fit before anything is reserved for it.
template <typename Header>
bool ReadWholeTable(ReadStream& stream, std::int64_t length, std::uint32_t count, const char* what,
                    std::vector<Header>& headers) {
    const std::int64_t position = stream.Position();
    // The comparison is >=, so an entry ending exactly at the stream's end is refused as well:
    // position 13 plus 12 bytes with length 25 returns false. The count is not looked at yet, so a
    // table of zero entries needs this room too.
    if (position + static_cast<std::int64_t>(Header::Size) >= length) {
        return false;
    }
    // The product is taken in 64 bits because a 32-bit one could wrap: 400,000,000 entries of 12
    // bytes are 4,800,000,000, more than 32 bits hold. Checking before reserve keeps a false count
    // from claiming memory for entries the stream cannot contain.
    if (position + static_cast<std::int64_t>(count) * static_cast<std::int64_t>(Header::Size) > length) {
        throw InvalidDataException(
            Base::Format("Unable to read beyond the end of the stream. declared {0}: {1}", what, count));
    }
    headers.reserve(count);
    // For 12-byte resource entries 4096 / 12 rounds down to 341, which is 4092 bytes of whole
    // entries.
    Detail::ReadTable(stream, count, Header::Size, 4096 / Header::Size, [&](const std::uint8_t* entry) {
        headers.push_back(Header::FromBytes(entry));
        return true;
    });
    return true;
}

} // namespace

bool CVRPackageParser::Initialize(const std::filesystem::path& packageName) {
    return _source.Open(packageName) && Initialize();
}

bool CVRPackageParser::Initialize(std::span<const std::uint8_t> data) {
    _source.Open(data);
    return Initialize();
}

bool CVRPackageParser::Initialize(std::unique_ptr<ReadStream> stream) {
    _source.Open(std::move(stream));
    return Initialize();
}

namespace {

// Maps each hash to its position in the table. Hashes 7, 9, 7 give 7 -> 0 and 9 -> 1, since
// emplace leaves an existing key alone.
template <typename Header>
std::unordered_map<std::uint32_t, std::int32_t> IndexByHash(const std::vector<Header>& headers) {
    std::unordered_map<std::uint32_t, std::int32_t> index;
    index.reserve(headers.size());
    for (std::size_t i = 0; i < headers.size(); ++i) {
        index.emplace(headers[i].hash_name, static_cast<std::int32_t>(i)); // the first one wins
    }
    return index;
}

} // namespace

bool CVRPackageParser::Initialize() {
    // State from an earlier package is dropped before anything can fail. The two maps are filled
    // only after both tables were read, so a table that is refused leaves them empty.
    _cvrCategoryHeaders.clear();
    _cvrResourceHeaders.clear();
    _resourceByHash.clear();
    _categoryByHash.clear();
    _source.SetDataOffset(0);
    if (_source.Stream() == nullptr) {
        return false;
    }
    ReadStream& stream = *_source.Stream();
    try {
        const std::int64_t length = stream.Length();
        if (!_source.ReadHeader(length)) {
            return false;
        }
        const CVRFileHeader& header = _source.FileHeader();
        // The order matters: the resource table starts where the category table ended, and ||
        // stops before the second table when the first one fails. Both lists are then cleared, so
        // a half-read package shows no entries.
        if (!ReadWholeTable(stream, length, header.categories_count, "categories", _cvrCategoryHeaders) ||
            !ReadWholeTable(stream, length, header.resources_count, "resources", _cvrResourceHeaders)) {
            _cvrCategoryHeaders.clear();
            _cvrResourceHeaders.clear();
            return false;
        }
        // The position just after the resource table is the data start that entry offsets count
        // from. It has to be taken here, before a lookup moves the stream.
        _source.SetDataOffset(stream.Position());
        _resourceByHash = IndexByHash(_cvrResourceHeaders);
        _categoryByHash = IndexByHash(_cvrCategoryHeaders);
        return true;
    } catch (const std::exception& error) {
        // A table that runs past the end arrives here as an exception and becomes a logged false.
        LogPackageException(error);
        _cvrCategoryHeaders.clear();
        _cvrResourceHeaders.clear();
        return false;
    }
}

std::optional<std::vector<std::uint8_t>> CVRPackageParser::ResourceBytes(std::string_view resName) {
    // The tables hold hashes and no names, so two names with the same hash reach the same
    // resource.
    return TryGetResourceBytes(HashValue::Hash(resName));
}

std::optional<std::vector<std::uint8_t>> CVRPackageParser::ResourceBytes(std::uint32_t hashName) {
    return TryGetResourceBytes(hashName);
}

std::optional<std::vector<std::uint8_t>> CVRPackageParser::TryGetResourceBytes(std::uint32_t assetHash) {
    // No shared budget is passed, so each single lookup is measured by itself.
    return ReadByHash(assetHash, nullptr);
}

std::int32_t CVRPackageParser::ResourceIndex(std::uint32_t hash) const {
    const auto found = _resourceByHash.find(hash);
    return found == _resourceByHash.end() ? -1 : found->second;
}

std::optional<std::vector<std::uint8_t>> CVRPackageParser::ReadByHash(std::uint32_t assetHash,
                                                                      Detail::InflateBudget* call) {
    const std::int32_t index = ResourceIndex(assetHash);
    // Stays empty when the hash is unknown, and ReadResource is called either way, so absence and
    // damage both reach the caller as an empty result.
    std::optional<CVRResourceHeader> header;
    if (index >= 0) {
        header = _cvrResourceHeaders[static_cast<std::size_t>(index)];
    }
    return _source.ReadResource(header, call);
}

std::optional<std::string>
CVRPackageParser::TryGetResourceString(std::string_view assetName,
                                       DataManagement::TextEncoding::Encoding encoding) {
    return TryGetResourceString(HashValue::Hash(assetName), encoding);
}

std::optional<std::string>
CVRPackageParser::TryGetResourceString(std::uint32_t assetHash,
                                       DataManagement::TextEncoding::Encoding encoding) {
    return Detail::AsText(TryGetResourceBytes(assetHash), encoding);
}

bool CVRPackageParser::ContainsHash(std::uint32_t hashName) const {
    return ResourceIndex(hashName) >= 0;
}

std::int32_t CVRPackageParser::CategoryCount(std::uint32_t hashName) const {
    // A category with count 0 returns 0, which keeps it distinct from the -1 for an unknown hash.
    const auto found = _categoryByHash.find(hashName);
    return found == _categoryByHash.end()
               ? -1
               : _cvrCategoryHeaders[static_cast<std::size_t>(found->second)].count;
}

std::int32_t CVRPackageParser::FindIndexOfFirstSorted(std::uint32_t x,
                                                      const std::vector<CVRResourceHeader>* resources,
                                                      const std::vector<CVRCategoryHeader>* categories) {
    const auto find = [x](const auto& list) -> std::int32_t {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].hash_name == x) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    };
    // When categories are given they settle the answer: a hash missing there gives -1 without a
    // look at resources.
    if (categories != nullptr) {
        return find(*categories);
    }
    if (resources != nullptr) {
        return find(*resources);
    }
    return -1;
}

std::optional<CvrContentData> CVRPackageParser::FindContent() {
    // Once this resource yields text, its parse result is final, even if empty or invalid. The
    // scan below runs only when no text could be had from it.
    if (const auto text = TryGetResourceString(ContentResourceName)) {
        auto content = CvrContentData::FromJson(*text);
        if (!content) {
            LogPackageException(
                InvalidDataException("[CVR] the resource cvr_content is not a valid content listing"));
        }
        return content;
    }
    for (const auto& header : _cvrResourceHeaders) {
        const auto text = TryGetResourceString(header.hash_name);
        if (!text) {
            continue;
        }
        auto content = CvrContentData::FromJson(*text);
        // Unrelated resources may happen to parse, so a listing without entries is passed over
        // here, although the named resource above may return one.
        if (content && !content->resources.empty()) {
            return content;
        }
    }
    return std::nullopt;
}

bool CVRPackageParser::UnpackByContentFile(const std::filesystem::path& destination) {
    // Done before the listing is sought, so the folder exists even when the result is false.
    Detail::CreateDirectories(destination);
    const auto content = FindContent();
    if (!content) {
        return false;
    }
    // One budget covers the whole loop: with a limit of 100, two resources inflating to 60 each
    // stop at the second, though either would pass as a single lookup. What FindContent inflated
    // is not counted here.
    Detail::InflateBudget call = _source.NewCall();
    for (const auto& resource : content->resources) {
        // The path is resolved before the data is read, so an entry that leaves the destination
        // stops the unpack before anything is inflated or written for it.
        const auto target = Detail::ResolveInside(destination, resource.path);
        if (!target) {
            throw UnpackException(UnpackFailureReason::PathLeavesDestination,
                                  "the listed path '" + resource.path + "' of resource '" + resource.name +
                                      "' leaves the destination folder");
        }
        const auto bytes = ReadByHash(HashValue::Hash(resource.name), &call);
        if (!bytes) {
            // An empty result does not tell its cause, so the causes are separated in order:
            // budget spent, then hash present and therefore damaged, then missing. Testing the
            // hash first would report a spent budget as damaged data.
            if (call.Spent) {
                throw UnpackException(
                    UnpackFailureReason::ResourceDamaged,
                    "the listed resource '" + resource.name +
                        "' was not read: the package inflates to more than the decompression budget");
            }
            if (ContainsHash(HashValue::Hash(resource.name))) {
                throw UnpackException(UnpackFailureReason::ResourceDamaged,
                                      "the listed resource '" + resource.name +
                                          "' could not be read: its data is damaged or cut short");
            }
            throw UnpackException(UnpackFailureReason::ResourceMissing,
                                  "the listed resource '" + resource.name + "' is not in the package");
        }
        // A listed path can contain subfolders, so the parent folder is made for each file.
        Detail::CreateDirectories(target->parent_path());
        DataManagement::AtomicFile::WriteAllBytes(*target, *bytes);
    }
    return true;
}

void CVRPackageParser::UnpackByHashes(const std::filesystem::path& destination) {
    Detail::CreateDirectories(destination);
    Detail::InflateBudget call = _source.NewCall();
    // The hashes come from the table itself, so there is no missing case as in
    // UnpackByContentFile. Hash 42 goes to the file "42"; if it is listed twice, it is read and
    // counted twice and the same file is written again.
    for (const auto& header : _cvrResourceHeaders) {
        // As every lookup, a repeated hash gives the first header's data.
        const auto bytes = ReadByHash(header.hash_name, &call);
        if (!bytes && call.Spent) {
            throw UnpackException(
                UnpackFailureReason::ResourceDamaged,
                Base::Format("the resource {0} was not read: the package inflates to more than the "
                             "decompression budget",
                             header.hash_name));
        }
        if (!bytes) {
            throw UnpackException(
                UnpackFailureReason::ResourceDamaged,
                Base::Format("the resource {0} could not be read: its data is damaged or cut short",
                             header.hash_name));
        }
        DataManagement::AtomicFile::WriteAllBytes(destination / std::to_string(header.hash_name), *bytes);
    }
}

void CVRPackageParser::Dispose() {
    // The tables and maps stay in memory, so ContainsHash and CategoryCount still answer after
    // this, while reading bytes needs the stream.
    _source.Close();
}

} // namespace Corvane::CVR
