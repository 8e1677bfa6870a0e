#pragma once

#include <cstddef>
#include <cstdint>

// The records that mirror a package's byte layout. Every integer is
// little-endian on disk; the records are packed so that each one's image is
// exactly its on-disk size, and FromBytes/ToBytes convert explicitly so the
// layout holds on any host.
namespace Corvane::CVR {

// This module's constants (not the game's class of the same name).
struct Constants {
    static constexpr std::uint16_t CvrResourceDefinition = 2020;
    static constexpr std::uint16_t CvrFormatVersion = 1000;
};

enum class CVRDataType : std::uint8_t {
    TYPE_UNCOMPRESSED = 1,
    TYPE_COMPRESSED = 2,
};

#pragma pack(push, 1)
struct CVRFileHeader {
    static constexpr std::size_t Size = 13;

    std::uint16_t resource_definition = 0;
    std::uint16_t format_verison = 0; // the field's name in the format, misspelt there
    std::uint8_t data_type = 0;
    std::uint32_t categories_count = 0;
    std::uint32_t resources_count = 0;

    // Only data_type 2 is compressed; any other value reads as raw data.
    bool IsCompressed() const { return data_type == static_cast<std::uint8_t>(CVRDataType::TYPE_COMPRESSED); }

    // `bytes` holds at least Size bytes.
    static CVRFileHeader FromBytes(const std::uint8_t* bytes);
    void ToBytes(std::uint8_t* bytes) const;
};
#pragma pack(pop)

static_assert(sizeof(CVRFileHeader) == CVRFileHeader::Size);

} // namespace Corvane::CVR
