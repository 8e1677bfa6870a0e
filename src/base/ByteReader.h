#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Little-endian fields of every binary format the program reads (boards,
// records, resource packages, PVR textures), independent of the host's byte
// order. Every read is checked against the bytes there are.
namespace Corvane::Base {

namespace Detail {
[[noreturn]] void ThrowEndsEarly(std::size_t size, std::size_t offset, std::uint64_t count,
                                 std::string_view what);
} // namespace Detail

// Throws FormatException "The {what} ends early: {count} more bytes needed at
// offset {offset}, {size - offset} left" unless `count` bytes follow `offset`.
inline void RequireBytes(std::size_t size, std::size_t offset, std::uint64_t count,
                         std::string_view what = "data") {
    if (offset > size || count > size - offset) {
        Detail::ThrowEndsEarly(size, offset, count, what);
    }
}

// One field at `offset` of `bytes`; RequireBytes' error when it does not fit.
inline std::uint16_t ReadUInt16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    RequireBytes(bytes.size(), offset, 2);
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
inline std::uint32_t ReadUInt32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    RequireBytes(bytes.size(), offset, 4);
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}
inline std::uint64_t ReadUInt64At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint64_t>(ReadUInt32At(bytes, offset)) |
           static_cast<std::uint64_t>(ReadUInt32At(bytes, offset + 4)) << 32;
}

// The same fields written; RequireBytes' error when they do not fit.
inline void WriteUInt16At(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
    RequireBytes(bytes.size(), offset, 2);
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void WriteUInt32At(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
    RequireBytes(bytes.size(), offset, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}
inline void WriteUInt64At(std::span<std::uint8_t> bytes, std::size_t offset, std::uint64_t value) {
    WriteUInt32At(bytes, offset, static_cast<std::uint32_t>(value));
    WriteUInt32At(bytes, offset + 4, static_cast<std::uint32_t>(value >> 32));
}

// Reads fields one after another from the start of some bytes it does not
// own; a read past the end throws RequireBytes' error naming `what`, and
// leaves the position where it was.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::string_view what = "data")
        : _bytes(bytes), _what(what) {}

    std::uint8_t ReadByte();
    // One byte; any value but 0 is true.
    bool ReadBool() { return ReadByte() != 0; }
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::uint64_t ReadUInt64();
    // A view of the next `count` bytes, valid as long as the reader's bytes.
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    void Skip(std::size_t count) { ReadBytes(count); }

    // Throws unless `count` bytes are left. The count is 64-bit so that
    // callers can total what a claimed count needs without overflowing.
    void Require(std::uint64_t count) const { RequireBytes(_bytes.size(), _position, count, _what); }

    std::size_t Position() const { return _position; }
    std::size_t Remaining() const { return _bytes.size() - _position; }

private:
    std::span<const std::uint8_t> _bytes;
    std::string _what;
    std::size_t _position = 0;
};

} // namespace Corvane::Base
