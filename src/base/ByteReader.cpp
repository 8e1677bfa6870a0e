#include "base/ByteReader.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Base {

void Detail::ThrowEndsEarly(std::size_t size, std::size_t offset, std::uint64_t count,
                            std::string_view what) {
    const std::size_t left = offset <= size ? size - offset : 0;
    throw FormatException(Format("The {0} ends early: {1} more bytes needed at offset {2}, {3} left",
                                 std::string(what), count, offset, left));
}

std::uint8_t ByteReader::ReadByte() {
    Require(1);
    return _bytes[_position++];
}

std::uint16_t ByteReader::ReadUInt16() {
    Require(2);
    const std::uint16_t value = ReadUInt16At(_bytes, _position);
    _position += 2;
    return value;
}

std::uint32_t ByteReader::ReadUInt32() {
    Require(4);
    const std::uint32_t value = ReadUInt32At(_bytes, _position);
    _position += 4;
    return value;
}

std::uint64_t ByteReader::ReadUInt64() {
    Require(8);
    const std::uint64_t value = ReadUInt64At(_bytes, _position);
    _position += 8;
    return value;
}

std::span<const std::uint8_t> ByteReader::ReadBytes(std::size_t count) {
    Require(count);
    const auto bytes = _bytes.subspan(_position, count);
    _position += count;
    return bytes;
}

} // namespace Corvane::Base
