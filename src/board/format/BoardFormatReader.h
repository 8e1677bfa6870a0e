#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Corvane::Tallyrun::Gameplay {

// Little-endian reads over the bytes of one board, for the board format
// readers. Every read checks the bytes left first and throws
// Base::FormatException when the data ends early, so a truncated board never
// reads past its buffer. The reader does not own the bytes.
class BoardFormatReader {
public:
    explicit BoardFormatReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::uint8_t ReadByte();
    // One byte; any value but 0 is true.
    bool ReadBool();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::int32_t ReadInt32();
    // A view of the next `count` bytes, valid as long as the reader's bytes.
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    void Skip(std::size_t count);
    // A string as its byte length in 7-bit groups (lowest first, the top bit
    // of each byte set while another follows) and that many UTF-8 bytes,
    // stepped over without copying. A length of more than five groups or
    // above 2^31 - 1 throws Base::FormatException.
    void SkipString();

    // Throws Base::FormatException unless `count` bytes are left. The count
    // is 64-bit so that callers can total what a claimed count needs
    // without overflowing.
    void Require(std::uint64_t count) const;

    std::size_t Position() const { return _position; }
    std::size_t Remaining() const { return _bytes.size() - _position; }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
