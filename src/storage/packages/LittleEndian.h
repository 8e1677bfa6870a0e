/*
 * Builds and splits 16-bit and 32-bit integers byte by byte, lowest byte first, so p needs no
 * alignment; the hex bytes 34 12 read as 0x1234.
 */
#pragma once

#include <cstdint>

// Little-endian field access for the package layout, independent of the
// host's byte order.
namespace Corvane::CVR::LittleEndian {

inline std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t ReadU32(const std::uint8_t* p) {
    // Each byte is widened before its shift, because 0x80 or more shifted by 24 would not fit a
    // signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline void WriteU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void WriteU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

} // namespace Corvane::CVR::LittleEndian
