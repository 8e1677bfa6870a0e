#include "storage/packages/CVRPackageParser.h"

#include "base/Format.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/MemoryReadStream.h"
#include "storage/packages/PackageErrors.h"
#include "core/data/AtomicFile.h"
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
    if (position + static_cast<std::int64_t>(Header::Size) >= length) {
        return false;
    }
    if (position + static_cast<std::int64_t>(count) * static_cast<std::int64_t>(Header::Size) > length) {
        throw InvalidDataException(
            Base::Format("Unable to read beyond the end of the stream. declared {0}: {1}", what, count));
    }
    headers.reserve(count);
    Detail::ReadTable(stream, count, Header::Size, 4096 / Header::Size, [&](const std::uint8_t* entry) {
        headers.push_back(Header::FromBytes(entry));
        return true;
    });
    return true;
}

} // namespace

bool CVRPackageParser::Initialize(const std::filesystem::path& packageName) {
    _resourceStream = Detail::OpenPackageFile(packageName);
    return _resourceStream && Initialize();
}

bool CVRPackageParser::Initialize(std::span<const std::uint8_t> data) {
    _resourceStream = std::make_unique<MemoryReadStream>(data);
    return Initialize();
}

bool CVRPackageParser::Initialize(std::unique_ptr<ReadStream> stream) {
    _resourceStream = std::move(stream);
    return Initialize();
}

bool CVRPackageParser::Initialize() {
    _cvrCategoryHeaders.clear();
    _cvrResourceHeaders.clear();
    _dataOffset = 0;
    if (!_resourceStream) {
        return false;
    }
    ReadStream& stream = *_resourceStream;
    try {
        const std::int64_t length = stream.Length();
        if (stream.Position() + static_cast<std::int64_t>(CVRFileHeader::Size) >= length) {
            return false;
        }
        const auto header = Detail::ReadFileHeader(stream);
        if (!header) {
            throw InvalidDataException("Unable to read beyond the end of the stream.");
        }
        _cvrFileHeader = *header;
        if (!Detail::HasValidMagicAndVersion(_cvrFileHeader)) {
            return false;
        }

        if (!ReadWholeTable(stream, length, _cvrFileHeader.categories_count, "categories",
                            _cvrCategoryHeaders) ||
            !ReadWholeTable(stream, length, _cvrFileHeader.resources_count, "resources",
                            _cvrResourceHeaders)) {
            _cvrCategoryHeaders.clear();
            _cvrResourceHeaders.clear();
            return false;
        }
        _dataOffset = stream.Position();
        return true;
    } catch (const std::exception& error) {
        LogPackageException(error);
        _cvrCategoryHeaders.clear();
        _cvrResourceHeaders.clear();
        return false;
    }
}

std::optional<std::vector<std::uint8_t>> CVRPackageParser::ResourceBytes(std::string_view resName) {
    return ResourceBytes(HashValue::Hash(resName));
}

std::optional<std::vector<std::uint8_t>> CVRPackageParser::ResourceBytes(std::uint32_t hashName) {
    std::vector<std::uint8_t> bytes;
    return Detail::BytesIf(TryGetResourceBytes(hashName, bytes), std::move(bytes));
}

bool CVRPackageParser::TryGetResourceBytes(std::uint32_t assetHash, std::vector<std::uint8_t>& resource) {
    const std::int32_t index = FindIndexOfFirstSorted(assetHash, &_cvrResourceHeaders, nullptr);
    std::optional<CVRResourceHeader> header;
    if (index >= 0) {
        header = _cvrResourceHeaders[static_cast<std::size_t>(index)];
    }
    return Detail::TryReadResource(_resourceStream.get(), _cvrFileHeader, _dataOffset, header, resource);
}

bool CVRPackageParser::TryGetResourceString(std::string_view assetName, std::string& resource) {
    return TryGetResourceString(HashValue::Hash(assetName), resource);
}

bool CVRPackageParser::TryGetResourceString(std::uint32_t assetHash, std::string& resource) {
    std::vector<std::uint8_t> bytes;
    return Detail::TextIf(TryGetResourceBytes(assetHash, bytes), bytes, resource);
}

bool CVRPackageParser::ContainsHash(std::uint32_t hashName) const {
    return FindIndexOfFirstSorted(hashName, &_cvrResourceHeaders, nullptr) >= 0;
}

std::int32_t CVRPackageParser::CategoryCount(std::uint32_t hashName) const {
    const std::int32_t index = FindIndexOfFirstSorted(hashName, nullptr, &_cvrCategoryHeaders);
    return index < 0 ? -1 : _cvrCategoryHeaders[static_cast<std::size_t>(index)].count;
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
    if (categories != nullptr) {
        return find(*categories);
    }
    if (resources != nullptr) {
        return find(*resources);
    }
    return -1;
}

std::optional<CvrContentData> CVRPackageParser::FindContent() {
    std::string text;
    if (TryGetResourceString(ContentResourceName, text)) {
        auto content = CvrContentData::FromJson(text);
        if (!content) {
            LogPackageException(
                InvalidDataException("[CVR] the resource cvr_content is not a valid content listing"));
        }
        return content;
    }
    for (const auto& header : _cvrResourceHeaders) {
        if (!TryGetResourceString(header.hash_name, text)) {
            continue;
        }
        auto content = CvrContentData::FromJson(text);
        if (content && !content->resources.empty()) {
            return content;
        }
    }
    return std::nullopt;
}

bool CVRPackageParser::UnpackByContentFile(const std::filesystem::path& destination, std::string& error) {
    error.clear();
    Detail::CreateDirectories(destination);
    const auto content = FindContent();
    if (!content) {
        error = "the package holds no content listing";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    for (const auto& resource : content->resources) {
        const auto target = Detail::ResolveInside(destination, resource.path);
        if (!target) {
            error = "the listed path '" + resource.path + "' of resource '" + resource.name +
                    "' leaves the destination folder";
            return false;
        }
        if (!TryGetResourceBytes(HashValue::Hash(resource.name), bytes)) {
            error = ContainsHash(HashValue::Hash(resource.name))
                        ? "the listed resource '" + resource.name +
                              "' could not be read: its data is damaged or cut short"
                        : "the listed resource '" + resource.name + "' is not in the package";
            return false;
        }
        Detail::CreateDirectories(target->parent_path());
        DataManagement::AtomicFile::WriteAllBytes(*target, bytes);
    }
    return true;
}

bool CVRPackageParser::UnpackByContentFile(const std::filesystem::path& destination) {
    std::string error;
    return UnpackByContentFile(destination, error);
}

bool CVRPackageParser::UnpackByHashes(const std::filesystem::path& destination, std::string& error) {
    error.clear();
    Detail::CreateDirectories(destination);
    std::vector<std::uint8_t> bytes;
    for (const auto& header : _cvrResourceHeaders) {
        // As every lookup, a repeated hash gives the first header's data.
        if (!TryGetResourceBytes(header.hash_name, bytes)) {
            error = Base::Format("the resource {0} could not be read: its data is damaged or cut short",
                                 header.hash_name);
            return false;
        }
        DataManagement::AtomicFile::WriteAllBytes(destination / std::to_string(header.hash_name), bytes);
    }
    return true;
}

bool CVRPackageParser::UnpackByHashes(const std::filesystem::path& destination) {
    std::string error;
    return UnpackByHashes(destination, error);
}

void CVRPackageParser::Dispose() {
    _resourceStream.reset();
}

} // namespace Corvane::CVR
