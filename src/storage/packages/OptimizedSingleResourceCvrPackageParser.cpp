/*
 * Fetches one resource from a package without storing its tables. The forms for a path, a span of
 * bytes and a stream all lead to Read, which goes through header, categories, resource table and
 * data in that order, beginning at the stream's current position. The helper steps report bad
 * input by throwing, and Read turns that into a failed result with a reason. The string forms run
 * the matching byte form and decode what it returns.
 */
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"

#include "base/ByteReader.h"
#include "base/Format.h"
#include "storage/packages/CVRFileHeader.h"
#include "storage/packages/FileReadStream.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/MemoryReadStream.h"
#include "storage/packages/PackageErrors.h"
#include "storage/packages/PackageReading.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>

namespace Corvane::CVR {

namespace OptimizedSingleResourceCvrPackageParser {
namespace {

// The file header as its 13 raw bytes, fields read at their offsets.
struct RawFileHeader {
    std::uint8_t Bytes[HeaderSize] = {};

    std::uint16_t resource_definition() const { return Base::ReadUInt16At(Bytes, 0); }
    std::uint16_t format_version() const { return Base::ReadUInt16At(Bytes, 2); }
    std::uint8_t data_type() const { return Bytes[4]; }
    // The two 32-bit counts start at the odd offsets 5 and 9, where an ordinary struct would
    // insert padding, so the fields are read from raw bytes.
    std::uint32_t categories_count() const { return Base::ReadUInt32At(Bytes, 5); }
    std::uint32_t resources_count() const { return Base::ReadUInt32At(Bytes, 9); }
};

// One resource table entry as its 12 raw bytes.
struct RawResourceHeader {
    std::uint8_t Bytes[ResourceHeaderSize] = {};

    std::uint32_t hash_name() const { return Base::ReadUInt32At(Bytes, 0); }
    // Counted from the start of the data area, not from the start of the package.
    std::uint32_t offset() const { return Base::ReadUInt32At(Bytes, 4); }
    std::uint32_t length() const { return Base::ReadUInt32At(Bytes, 8); }
};

// Builds a failed result with an empty message text; when an exception caused the failure, it
// travels along for the caller to inspect.
CvrFailMessage Because(CvrFailReason reason, std::exception_ptr error = nullptr) {
    return Base::Fail(reason, {}, std::move(error));
}

// Each step throws InvalidDataException with its message on failure.
RawFileHeader ReadHeader(ReadStream& stream, std::int64_t length) {
    // Tests the declared length first; the count check after the read still catches a stream that
    // delivers less than it declared.
    if (length < static_cast<std::int64_t>(HeaderSize)) {
        throw InvalidDataException("provided stream is too small to contain a valid header");
    }
    RawFileHeader header;
    const std::size_t got = stream.ReadFully(header.Bytes);
    if (got < HeaderSize) {
        throw InvalidDataException(Base::Format(
            "read bytes count not equals to required for header. read: {0}, req: {1}", got, HeaderSize));
    }
    return header;
}

void ValidateHeader(const RawFileHeader& header) {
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

std::int64_t SkipCategories(ReadStream& stream, std::int64_t length, const RawFileHeader& header) {
    // The product is formed in 64 bits, so a large 32-bit count cannot wrap and slip under the
    // length check.
    const std::int64_t end =
        stream.Position() + static_cast<std::int64_t>(header.categories_count()) * CategoryHeaderSize;
    // A table that ends exactly at the end of the stream is allowed here. With a resource count of
    // 0 the search then simply finds nothing.
    if (end > length) {
        throw InvalidDataException("provided stream is too small to contain declared categories count");
    }
    stream.SetPosition(end);
    return end;
}

// Scans the table from front to back in chunks, so the entries need no particular order, and the
// first one with the hash wins. Leaves the stream after the chunk that held the match, not at the
// end of the table.
std::optional<RawResourceHeader> FindResource(ReadStream& stream, std::int64_t length,
                                              std::int64_t tableStart, const RawFileHeader& fileHeader,
                                              std::uint32_t resourceHash) {
    const std::int64_t tableSize =
        static_cast<std::int64_t>(fileHeader.resources_count()) * ResourceHeaderSize;
    if (tableStart + tableSize > length) {
        throw InvalidDataException("provided stream is too small to contain declared resources count");
    }
    std::uint8_t buffer[MaxBufferSize];
    std::int64_t left = tableSize;
    while (left > 0) {
        // The last chunk is cut to what is left of the table, so that resource data behind it is
        // never compared as if it were an entry.
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(MaxBufferSize, left));
        const std::size_t got = stream.ReadFully(std::span<std::uint8_t>(buffer, want));
        // Less than one entry means the stream ended early; the search then ends as not found.
        if (got < ResourceHeaderSize) {
            break;
        }
        // A cut entry at the end of a chunk is dropped, not carried into the next one, so
        // MaxBufferSize has to stay a multiple of the entry size.
        const std::size_t entries = got / ResourceHeaderSize;
        for (std::size_t i = 0; i < entries; ++i) {
            // Only the hash is looked at until it matches.
            if (Base::ReadUInt32At(buffer, i * ResourceHeaderSize) == resourceHash) {
                RawResourceHeader found;
                std::memcpy(found.Bytes, buffer + i * ResourceHeaderSize, ResourceHeaderSize);
                return found;
            }
        }
        left -= static_cast<std::int64_t>(got);
    }
    return std::nullopt;
}

Bytes ExtractResource(ReadStream& stream, std::int64_t length, std::int64_t dataStart,
                      const RawFileHeader& fileHeader, const RawResourceHeader& header) {
    // With the data area at 37 and an offset of 10, the resource starts at byte 47. The sum is 64
    // bits wide and cannot wrap at the 32-bit limit.
    const std::int64_t start = dataStart + header.offset();
    // Only the start is checked here. The header's length is the uncompressed size and does not
    // tell where a compressed resource ends.
    if (start >= length) {
        throw InvalidDataException("provided stream is too small to contain declared resource");
    }
    // Any data type other than the compressed one is treated as uncompressed.
    const bool compressed = fileHeader.data_type() == static_cast<std::uint8_t>(CVRDataType::TYPE_COMPRESSED);
    return Detail::ExtractResource(stream, compressed, start, header.length());
}

CvrResult<Bytes> Read(ReadStream* stream, std::uint32_t resourceHash) {
    if (stream == nullptr) {
        return Because(CvrFailReason::PackageStreamIsNull);
    }
    try {
        const std::int64_t length = stream->Length();
        const RawFileHeader header = ReadHeader(*stream, length);
        ValidateHeader(header);
        const std::int64_t tableStart = SkipCategories(*stream, length, header);
        const auto found = FindResource(*stream, length, tableStart, header, resourceHash);
        if (!found) {
            return Because(CvrFailReason::ResourceNotFound);
        }
        // Computed from the table start, because the stream position depends on the chunk in which
        // the match was found. With no categories and 2 resources the table starts at 13 and the
        // data at 13 + 24 = 37.
        const std::int64_t dataStart =
            tableStart + static_cast<std::int64_t>(header.resources_count()) * ResourceHeaderSize;
        return ExtractResource(*stream, length, dataStart, header, *found);
    } catch (...) {
        // Catches everything, including allocation failures and errors from the stream, so these
        // reach the caller as a result, not as an exception.
        return Because(CvrFailReason::Exception, std::current_exception());
    }
}

// A failure keeps its original reason and is passed on without decoding.
CvrResult<std::string> AsText(CvrResult<Bytes>&& bytes, DataManagement::TextEncoding::Encoding encoding) {
    if (!bytes) {
        return bytes.Error();
    }
    return DataManagement::TextEncoding::Decode(*bytes, encoding);
}

} // namespace

CvrResult<Bytes> TryGetBytes(const std::filesystem::path& packageName, std::uint32_t resourceHash) {
    if (packageName.empty()) {
        return Because(CvrFailReason::InvalidPackageName);
    }
    try {
        std::error_code error;
        // The error_code form reports trouble as false instead of throwing, so a missing path and
        // a folder both end as PackageNotFound. A file that passes this test but cannot be opened
        // ends as Exception.
        if (!std::filesystem::is_regular_file(packageName, error)) {
            return Because(CvrFailReason::PackageNotFound);
        }
        const auto stream = FileReadStream::Open(packageName);
        return Read(stream.get(), resourceHash);
    } catch (...) {
        return Because(CvrFailReason::Exception, std::current_exception());
    }
}

CvrResult<Bytes> TryGetBytes(const std::filesystem::path& packageName, std::string_view resourceName) {
    // Tested before hashing, since an empty name would also produce a hash and the caller would
    // get ResourceNotFound instead of the real reason.
    if (resourceName.empty()) {
        return Because(CvrFailReason::InvalidResourceName);
    }
    return TryGetBytes(packageName, HashValue::Hash(resourceName));
}

CvrResult<Bytes> TryGetBytes(std::span<const std::uint8_t> data, std::uint32_t resourceHash) {
    // A null span and one of zero length are not told apart.
    if (data.empty()) {
        return Because(CvrFailReason::PackageBytesAreNull);
    }
    // The stream only refers to the caller's bytes and lives no longer than this call.
    MemoryReadStream stream(data);
    return Read(&stream, resourceHash);
}

CvrResult<Bytes> TryGetBytes(std::span<const std::uint8_t> data, std::string_view resourceName) {
    if (resourceName.empty()) {
        return Because(CvrFailReason::InvalidResourceName);
    }
    return TryGetBytes(data, HashValue::Hash(resourceName));
}

// The stream stays the caller's: it is neither rewound before the read nor put back afterwards, so
// a second lookup needs the position set to the package start again.
CvrResult<Bytes> TryGetBytes(ReadStream* stream, std::uint32_t resourceHash) {
    return Read(stream, resourceHash);
}

CvrResult<Bytes> TryGetBytes(ReadStream* stream, std::string_view resourceName) {
    // The name is checked before the stream, so an empty name together with a null stream gives
    // InvalidResourceName.
    if (resourceName.empty()) {
        return Because(CvrFailReason::InvalidResourceName);
    }
    return Read(stream, HashValue::Hash(resourceName));
}

CvrResult<std::string> TryGetString(const std::filesystem::path& packageName, std::uint32_t resourceHash,
                                    DataManagement::TextEncoding::Encoding encoding) {
    return AsText(TryGetBytes(packageName, resourceHash), encoding);
}
CvrResult<std::string> TryGetString(const std::filesystem::path& packageName, std::string_view resourceName,
                                    DataManagement::TextEncoding::Encoding encoding) {
    return AsText(TryGetBytes(packageName, resourceName), encoding);
}
CvrResult<std::string> TryGetString(std::span<const std::uint8_t> data, std::uint32_t resourceHash,
                                    DataManagement::TextEncoding::Encoding encoding) {
    return AsText(TryGetBytes(data, resourceHash), encoding);
}
CvrResult<std::string> TryGetString(std::span<const std::uint8_t> data, std::string_view resourceName,
                                    DataManagement::TextEncoding::Encoding encoding) {
    return AsText(TryGetBytes(data, resourceName), encoding);
}
// A null stream needs no check here; the byte form reports it and AsText passes the reason on.
CvrResult<std::string> TryGetString(ReadStream* stream, std::uint32_t resourceHash,
                                    DataManagement::TextEncoding::Encoding encoding) {
    return AsText(TryGetBytes(stream, resourceHash), encoding);
}
CvrResult<std::string> TryGetString(ReadStream* stream, std::string_view resourceName,
                                    DataManagement::TextEncoding::Encoding encoding) {
    return AsText(TryGetBytes(stream, resourceName), encoding);
}

} // namespace OptimizedSingleResourceCvrPackageParser

} // namespace Corvane::CVR
