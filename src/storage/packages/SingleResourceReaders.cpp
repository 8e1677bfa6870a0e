#include "base/Format.h"
#include "storage/packages/CVRCategoryHeader.h"
#include "storage/packages/CVRResourceHeader.h"
#include "storage/packages/CvrFailMessage.h"
#include "storage/packages/FileReadStream.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/LittleEndian.h"
#include "storage/packages/MemoryReadStream.h"
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"
#include "storage/packages/PackageErrors.h"
#include "storage/packages/PackageLog.h"
#include "storage/packages/PackageReading.h"
#include "storage/packages/SingleResourceCvrPackageParser.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace Corvane::CVR {

// ---- CvrFailMessage ----

std::optional<std::string> CvrFailMessage::GetAsStringMessage() const {
    if (Reason == CvrFailReason::None) {
        return std::nullopt;
    }
    if (Reason != CvrFailReason::Exception) {
        const std::string_view name = Base::NameOf(Reason);
        return name.empty() ? std::to_string(static_cast<int>(Reason)) : std::string(name);
    }
    if (!Exception) {
        return std::string();
    }
    try {
        std::rethrow_exception(Exception);
    } catch (const std::exception& error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("unknown error");
    }
}

// ---- OptimizedSingleResourceCvrPackageParser ----

using Parser = OptimizedSingleResourceCvrPackageParser;

std::uint16_t Parser::CvrFileHeader::resource_definition() const {
    return LittleEndian::ReadU16(Bytes);
}
std::uint16_t Parser::CvrFileHeader::format_version() const {
    return LittleEndian::ReadU16(Bytes + 2);
}
std::uint32_t Parser::CvrFileHeader::categories_count() const {
    return LittleEndian::ReadU32(Bytes + 5);
}
std::uint32_t Parser::CvrFileHeader::resources_count() const {
    return LittleEndian::ReadU32(Bytes + 9);
}
std::uint32_t Parser::CvrResourceHeader::hash_name() const {
    return LittleEndian::ReadU32(Bytes);
}
std::uint32_t Parser::CvrResourceHeader::offset() const {
    return LittleEndian::ReadU32(Bytes + 4);
}
std::uint32_t Parser::CvrResourceHeader::length() const {
    return LittleEndian::ReadU32(Bytes + 8);
}

void Parser::FillHeaderInfo(CvrFileHeader& header, const std::uint8_t* buffer) {
    std::memcpy(header.Bytes, buffer, HeaderSize);
}

void Parser::FillResourceHeaderInfoBase(CvrResourceHeader& header, const std::uint8_t* buffer,
                                        std::size_t index) {
    std::memcpy(header.Bytes, buffer + index * ResourceHeaderSize, 4);
}

void Parser::FillResourceHeaderInfoDetailed(CvrResourceHeader& header, const std::uint8_t* buffer,
                                            std::size_t index) {
    std::memcpy(header.Bytes + 4, buffer + index * ResourceHeaderSize + 4, 8);
}

namespace {

bool Fail(CvrFailMessage& failMessage, std::vector<std::uint8_t>& bytes, CvrFailReason reason,
          std::exception_ptr error = nullptr) {
    bytes.clear();
    failMessage = CvrFailMessage(reason, std::move(error));
    return false;
}

} // namespace

bool Parser::TryGetBytes(const std::filesystem::path& packageName, std::uint32_t resourceHash,
                         std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage) {
    if (packageName.empty()) {
        return Fail(failMessage, bytes, CvrFailReason::InvalidPackageName);
    }
    try {
        std::error_code error;
        if (!std::filesystem::is_regular_file(packageName, error)) {
            return Fail(failMessage, bytes, CvrFailReason::PackageNotFound);
        }
        const auto stream = FileReadStream::Open(packageName);
        return TryGetBytesInternal(stream.get(), resourceHash, bytes, failMessage);
    } catch (...) {
        return Fail(failMessage, bytes, CvrFailReason::Exception, std::current_exception());
    }
}

bool Parser::TryGetBytes(const std::filesystem::path& packageName, std::string_view resourceName,
                         std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage) {
    if (resourceName.empty()) {
        return Fail(failMessage, bytes, CvrFailReason::InvalidResourceName);
    }
    return TryGetBytes(packageName, HashValue::Hash(resourceName), bytes, failMessage);
}

bool Parser::TryGetBytes(std::span<const std::uint8_t> data, std::uint32_t resourceHash,
                         std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage) {
    if (data.empty()) {
        return Fail(failMessage, bytes, CvrFailReason::PackageBytesAreNull);
    }
    MemoryReadStream stream(data);
    return TryGetBytesInternal(&stream, resourceHash, bytes, failMessage);
}

bool Parser::TryGetBytes(std::span<const std::uint8_t> data, std::string_view resourceName,
                         std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage) {
    if (resourceName.empty()) {
        return Fail(failMessage, bytes, CvrFailReason::InvalidResourceName);
    }
    return TryGetBytes(data, HashValue::Hash(resourceName), bytes, failMessage);
}

bool Parser::TryGetBytes(ReadStream* stream, std::uint32_t resourceHash, std::vector<std::uint8_t>& bytes,
                         CvrFailMessage& failMessage) {
    return TryGetBytesInternal(stream, resourceHash, bytes, failMessage);
}

bool Parser::TryGetBytes(ReadStream* stream, std::string_view resourceName, std::vector<std::uint8_t>& bytes,
                         CvrFailMessage& failMessage) {
    if (resourceName.empty()) {
        return Fail(failMessage, bytes, CvrFailReason::InvalidResourceName);
    }
    return TryGetBytesInternal(stream, HashValue::Hash(resourceName), bytes, failMessage);
}

bool Parser::TryGetString(const std::filesystem::path& packageName, std::uint32_t resourceHash,
                          std::string& str, CvrFailMessage& failMessage) {
    std::vector<std::uint8_t> bytes;
    return Detail::TextIf(TryGetBytes(packageName, resourceHash, bytes, failMessage), bytes, str);
}

bool Parser::TryGetString(const std::filesystem::path& packageName, std::string_view resourceName,
                          std::string& str, CvrFailMessage& failMessage) {
    std::vector<std::uint8_t> bytes;
    return Detail::TextIf(TryGetBytes(packageName, resourceName, bytes, failMessage), bytes, str);
}

bool Parser::TryGetString(std::span<const std::uint8_t> data, std::uint32_t resourceHash, std::string& str,
                          CvrFailMessage& failMessage) {
    std::vector<std::uint8_t> bytes;
    return Detail::TextIf(TryGetBytes(data, resourceHash, bytes, failMessage), bytes, str);
}

bool Parser::TryGetString(std::span<const std::uint8_t> data, std::string_view resourceName, std::string& str,
                          CvrFailMessage& failMessage) {
    std::vector<std::uint8_t> bytes;
    return Detail::TextIf(TryGetBytes(data, resourceName, bytes, failMessage), bytes, str);
}

bool Parser::TryGetString(ReadStream* stream, std::uint32_t resourceHash, std::string& str,
                          CvrFailMessage& failMessage) {
    std::vector<std::uint8_t> bytes;
    return Detail::TextIf(TryGetBytes(stream, resourceHash, bytes, failMessage), bytes, str);
}

bool Parser::TryGetString(ReadStream* stream, std::string_view resourceName, std::string& str,
                          CvrFailMessage& failMessage) {
    std::vector<std::uint8_t> bytes;
    return Detail::TextIf(TryGetBytes(stream, resourceName, bytes, failMessage), bytes, str);
}

bool Parser::TryGetBytesInternal(ReadStream* stream, std::uint32_t resourceHash,
                                 std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage) {
    if (stream == nullptr) {
        return Fail(failMessage, bytes, CvrFailReason::PackageStreamIsNull);
    }
    try {
        const std::int64_t length = stream->Length();
        CvrFileHeader header;
        TryReadHeader(*stream, length, header);
        TryValidateHeader(header);
        const std::int64_t tableStart = TrySkipCategories(*stream, length, header);
        CvrResourceHeader found;
        if (!TryFindResource(*stream, length, tableStart, header, resourceHash, found)) {
            return Fail(failMessage, bytes, CvrFailReason::ResourceNotFound);
        }
        const std::int64_t dataStart =
            tableStart + static_cast<std::int64_t>(header.resources_count()) * ResourceHeaderSize;
        bytes = TryExtractResource(*stream, length, dataStart, header, found);
        failMessage = CvrFailMessage::None;
        return true;
    } catch (...) {
        return Fail(failMessage, bytes, CvrFailReason::Exception, std::current_exception());
    }
}

void Parser::TryReadHeader(ReadStream& stream, std::int64_t length, CvrFileHeader& header) {
    if (length < static_cast<std::int64_t>(HeaderSize)) {
        throw InvalidDataException("provided stream is too small to contain a valid header");
    }
    std::uint8_t buffer[HeaderSize] = {};
    const std::size_t got = stream.ReadFully(buffer);
    if (got < HeaderSize) {
        throw InvalidDataException(Base::Format(
            "read bytes count not equals to required for header. read: {0}, req: {1}", got, HeaderSize));
    }
    FillHeaderInfo(header, buffer);
}

void Parser::TryValidateHeader(const CvrFileHeader& header) {
    if (header.resource_definition() != Constants::CvrResourceDefinition) {
        throw InvalidDataException(Base::Format(
            "provided stream is not a valid CVR file. header.resource_definition. has: {0}, valid: {1}",
            header.resource_definition(), Constants::CvrResourceDefinition));
    }
    if (header.format_version() != Constants::CvrFormatVersion) {
        throw InvalidDataException(Base::Format(
            "provided stream is not a valid CVR file. header.format_version. has: {0}, valid: {1}",
            header.format_version(), Constants::CvrFormatVersion));
    }
}

std::int64_t Parser::TrySkipCategories(ReadStream& stream, std::int64_t length, const CvrFileHeader& header) {
    const std::int64_t end =
        stream.Position() + static_cast<std::int64_t>(header.categories_count()) * CategoryHeaderSize;
    if (end > length) {
        throw InvalidDataException("provided stream is too small to contain declared categories count");
    }
    stream.SetPosition(end);
    return end;
}

bool Parser::TryFindResource(ReadStream& stream, std::int64_t length, std::int64_t tableStart,
                             const CvrFileHeader& fileHeader, std::uint32_t resourceHash,
                             CvrResourceHeader& found) {
    const std::int64_t tableSize =
        static_cast<std::int64_t>(fileHeader.resources_count()) * ResourceHeaderSize;
    if (tableStart + tableSize > length) {
        throw InvalidDataException("provided stream is too small to contain declared resources count");
    }
    std::uint8_t buffer[MaxBufferSize];
    std::int64_t left = tableSize;
    while (left > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(MaxBufferSize, left));
        const std::size_t got = stream.ReadFully(std::span<std::uint8_t>(buffer, want));
        if (got < ResourceHeaderSize) {
            break;
        }
        const std::size_t entries = got / ResourceHeaderSize;
        for (std::size_t i = 0; i < entries; ++i) {
            FillResourceHeaderInfoBase(found, buffer, i);
            if (found.hash_name() == resourceHash) {
                FillResourceHeaderInfoDetailed(found, buffer, i);
                return true;
            }
        }
        left -= static_cast<std::int64_t>(got);
    }
    return false;
}

std::vector<std::uint8_t> Parser::TryExtractResource(ReadStream& stream, std::int64_t length,
                                                     std::int64_t dataStart, const CvrFileHeader& fileHeader,
                                                     const CvrResourceHeader& header) {
    const std::int64_t start = dataStart + header.offset();
    if (start >= length) {
        throw InvalidDataException("provided stream is too small to contain declared resource");
    }
    const bool compressed = fileHeader.data_type() == static_cast<std::uint8_t>(CVRDataType::TYPE_COMPRESSED);
    return Detail::ExtractResource(stream, compressed, start, header.length());
}

// ---- SingleResourceCvrPackageParser ----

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

std::optional<std::string> SingleResourceCvrPackageParser::TryGetResourceString() const {
    if (!_resourceData) {
        return std::nullopt;
    }
    return std::string(_resourceData->begin(), _resourceData->end());
}

} // namespace Corvane::CVR
