#pragma once

#include <cstddef>
#include <cstdint>

// The records that mirror a package's byte layout, field for field. Every
// integer is little-endian on disk. `Size` is a record's size on disk;
// FromBytes/ToBytes convert explicitly, so the records themselves stay
// naturally aligned (a packed record would hand out misaligned references to
// its fields) and the layout holds on any host.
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
} // namespace Corvane::CVR
