#pragma once

#include "storage/packages/CvrFailMessage.h"
#include "storage/packages/ReadStream.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::CVR {

// Fetches one resource from a package without keeping the header tables:
// reads the file header, skips the categories and scans the resource table
// for one hash through a fixed buffer on the stack. Stateless and safe from
// any thread for separate packages; never throws: every failure comes back as
// false with a CvrFailMessage saying why (the bytes are then empty).
class OptimizedSingleResourceCvrPackageParser {
public:
    static constexpr std::size_t HeaderSize = 13;
    static constexpr std::size_t CategoryHeaderSize = 6;
    static constexpr std::size_t ResourceHeaderSize = 12;
    static constexpr std::size_t MaxBufferSize = 1020; // 85 resource headers

    // The file header as its 13 raw bytes, fields read at their offsets.
    struct CvrFileHeader {
        std::uint8_t Bytes[HeaderSize] = {};

        std::uint16_t resource_definition() const;
        std::uint16_t format_version() const;
        std::uint8_t data_type() const { return Bytes[4]; }
        std::uint32_t categories_count() const;
        std::uint32_t resources_count() const;
    };

    // One resource table entry as its 12 raw bytes.
    struct CvrResourceHeader {
        std::uint8_t Bytes[ResourceHeaderSize] = {};

        std::uint32_t hash_name() const;
        std::uint32_t offset() const;
        std::uint32_t length() const;
    };

    // The package as a file path.
    static bool TryGetBytes(const std::filesystem::path& packageName, std::uint32_t resourceHash,
                            std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage);
    static bool TryGetBytes(const std::filesystem::path& packageName, std::string_view resourceName,
                            std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage);
    // The package as bytes (not copied).
    static bool TryGetBytes(std::span<const std::uint8_t> data, std::uint32_t resourceHash,
                            std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage);
    static bool TryGetBytes(std::span<const std::uint8_t> data, std::string_view resourceName,
                            std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage);
    // An open stream read from its current position; the caller keeps it,
    // and its position is left wherever the read ended.
    static bool TryGetBytes(ReadStream* stream, std::uint32_t resourceHash, std::vector<std::uint8_t>& bytes,
                            CvrFailMessage& failMessage);
    static bool TryGetBytes(ReadStream* stream, std::string_view resourceName,
                            std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage);

    // The same six, giving the bytes as UTF-8 text.
    static bool TryGetString(const std::filesystem::path& packageName, std::uint32_t resourceHash,
                             std::string& str, CvrFailMessage& failMessage);
    static bool TryGetString(const std::filesystem::path& packageName, std::string_view resourceName,
                             std::string& str, CvrFailMessage& failMessage);
    static bool TryGetString(std::span<const std::uint8_t> data, std::uint32_t resourceHash, std::string& str,
                             CvrFailMessage& failMessage);
    static bool TryGetString(std::span<const std::uint8_t> data, std::string_view resourceName,
                             std::string& str, CvrFailMessage& failMessage);
    static bool TryGetString(ReadStream* stream, std::uint32_t resourceHash, std::string& str,
                             CvrFailMessage& failMessage);
    static bool TryGetString(ReadStream* stream, std::string_view resourceName, std::string& str,
                             CvrFailMessage& failMessage);

    static void FillHeaderInfo(CvrFileHeader& header, const std::uint8_t* buffer);
    static void FillResourceHeaderInfoBase(CvrResourceHeader& header, const std::uint8_t* buffer,
                                           std::size_t index);
    static void FillResourceHeaderInfoDetailed(CvrResourceHeader& header, const std::uint8_t* buffer,
                                               std::size_t index);

private:
    static bool TryGetBytesInternal(ReadStream* stream, std::uint32_t resourceHash,
                                    std::vector<std::uint8_t>& bytes, CvrFailMessage& failMessage);
    // Each step throws InvalidDataException with its message on failure.
    static void TryReadHeader(ReadStream& stream, std::int64_t length, CvrFileHeader& header);
    static void TryValidateHeader(const CvrFileHeader& header);
    static std::int64_t TrySkipCategories(ReadStream& stream, std::int64_t length,
                                          const CvrFileHeader& header);
    static bool TryFindResource(ReadStream& stream, std::int64_t length, std::int64_t tableStart,
                                const CvrFileHeader& fileHeader, std::uint32_t resourceHash,
                                CvrResourceHeader& found);
    static std::vector<std::uint8_t> TryExtractResource(ReadStream& stream, std::int64_t length,
                                                        std::int64_t dataStart,
                                                        const CvrFileHeader& fileHeader,
                                                        const CvrResourceHeader& header);
};

} // namespace Corvane::CVR
