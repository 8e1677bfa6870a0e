#include "storage/packages/SingleResourceCvrPackageParser.h"

#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/CVRResourceHeader.h"
#include "storage/packages/FileReadStream.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/MemoryReadStream.h"
#include "storage/packages/PackageErrors.h"
#include "storage/packages/PackageLog.h"
#include "storage/packages/PackageReading.h"

namespace Corvane::CVR {

bool SingleResourceCvrPackageParser::Initialize(const std::filesystem::path& packageName,
                                                std::string_view resourceName) {
    return Initialize(packageName, HashValue::Hash(resourceName));
}

bool SingleResourceCvrPackageParser::Initialize(const std::filesystem::path& packageName,
                                                std::uint32_t resourceHash) {
    try {
        const auto stream = FileReadStream::Open(packageName);
        return Initialize(stream.get(), resourceHash);
    } catch (const std::exception& error) {
        LogPackageException(error);
        _resourceData.reset();
        return false;
    }
}

bool SingleResourceCvrPackageParser::Initialize(std::span<const std::uint8_t> data,
                                                std::string_view resourceName) {
    MemoryReadStream stream(data);
    return Initialize(&stream, HashValue::Hash(resourceName));
}

bool SingleResourceCvrPackageParser::Initialize(ReadStream* stream, std::uint32_t assetHash) {
    _resourceData.reset();
    if (stream == nullptr) {
        return false;
    }
    try {
        const std::int64_t length = stream->Length();
        if (stream->Position() + static_cast<std::int64_t>(CVRFileHeader::Size) >= length) {
            return false;
        }
        const auto header = Detail::ReadFileHeader(*stream);
        if (!header) {
            throw InvalidDataException("Unable to read beyond the end of the stream.");
        }
        _cvrFileHeader = *header;
        if (!Detail::HasValidMagicAndVersion(_cvrFileHeader)) {
            return false;
        }
        const std::int64_t tableStart =
            stream->Position() +
            static_cast<std::int64_t>(_cvrFileHeader.categories_count) * CVRCategoryHeader::Size;
        if (tableStart >= length) {
            return false;
        }
        stream->SetPosition(tableStart);
        const std::uint32_t count = _cvrFileHeader.resources_count;
        if (count == 0) {
            return false;
        }
        const std::int64_t dataStart =
            tableStart + static_cast<std::int64_t>(count) * CVRResourceHeader::Size;
        if (dataStart >= length) {
            return false;
        }
        std::optional<CVRResourceHeader> found;
        Detail::ReadTable(*stream, count, CVRResourceHeader::Size, 4096 / CVRResourceHeader::Size,
                          [&](const std::uint8_t* entry) {
                              const auto entryHeader = CVRResourceHeader::FromBytes(entry);
                              if (entryHeader.hash_name != assetHash) {
                                  return true;
                              }
                              found = entryHeader;
                              return false;
                          });
        if (!found) {
            return true;
        }
        auto bytes = Detail::ExtractResource(*stream, _cvrFileHeader.IsCompressed(),
                                             dataStart + found->offset, found->length);
        if (bytes.empty()) {
            return false;
        }
        _resourceData = std::move(bytes);
        return true;
    } catch (const std::exception& error) {
        LogPackageException(error);
        _resourceData.reset();
        return false;
    }
}

std::optional<std::string>
SingleResourceCvrPackageParser::TryGetResourceString(DataManagement::TextEncoding::Encoding encoding) const {
    if (!_resourceData) {
        return std::nullopt;
    }
    return DataManagement::TextEncoding::Decode(*_resourceData, encoding);
}

} // namespace Corvane::CVR
