#include "board/format/BoardFormatReader.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Tallyrun::Gameplay {

void BoardFormatReader::Require(std::uint64_t count) const {
    if (count > Remaining()) {
        throw Base::FormatException(
            Base::Format("The board data ends early: {0} more bytes needed at offset {1}, "
                         "{2} left",
                         count, _position, Remaining()));
    }
}

std::uint8_t BoardFormatReader::ReadByte() {
    Require(1);
    return _bytes[_position++];
}

bool BoardFormatReader::ReadBool() {
    return ReadByte() != 0;
}

std::uint16_t BoardFormatReader::ReadUInt16() {
    const auto bytes = ReadBytes(2);
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t BoardFormatReader::ReadUInt32() {
    const auto bytes = ReadBytes(4);
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::int32_t BoardFormatReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadUInt32());
}

std::span<const std::uint8_t> BoardFormatReader::ReadBytes(std::size_t count) {
    Require(count);
    const auto bytes = _bytes.subspan(_position, count);
    _position += count;
    return bytes;
}

void BoardFormatReader::Skip(std::size_t count) {
    ReadBytes(count);
}

void BoardFormatReader::SkipString() {
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == 5) {
            throw Base::FormatException(
                Base::Format("The string length at offset {0} runs past five 7-bit groups", _position));
        }
        const std::uint8_t b = ReadByte();
        length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) == 0) {
            break;
        }
    }
    if (length > 0x7FFFFFFFu) {
        throw Base::FormatException(
            Base::Format("The string length {0} at offset {1} is too large", length, _position));
    }
    Skip(static_cast<std::size_t>(length));
}

} // namespace Corvane::Tallyrun::Gameplay
