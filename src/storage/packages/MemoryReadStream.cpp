/*
 * Serves reads and seeks from a span of bytes by moving a position over it.
 */
#include "storage/packages/MemoryReadStream.h"

#include "storage/packages/PackageErrors.h"

#include <algorithm>
#include <cstring>

namespace Corvane::CVR {

void MemoryReadStream::SetPosition(std::int64_t position) {
    if (position < 0) {
        throw IOException("An attempt was made to move the position before the beginning of the stream.");
    }
    // A position beyond the end is accepted; Read then returns 0 and Remaining an empty span.
    _position = position;
}

std::size_t MemoryReadStream::Read(std::span<std::uint8_t> buffer) {
    const auto size = static_cast<std::int64_t>(_data.size());
    if (_position >= size) {
        return 0;
    }
    // With 10 bytes, position 7 and a buffer of 8, this copies 3 bytes and the position becomes
    // 10.
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(size - _position, buffer.size()));
    std::copy_n(_data.begin() + _position, count, buffer.begin());
    _position += static_cast<std::int64_t>(count);
    return count;
}

std::span<const std::uint8_t> MemoryReadStream::Remaining() const {
    if (_position >= static_cast<std::int64_t>(_data.size())) {
        return {};
    }
    return _data.subspan(static_cast<std::size_t>(_position));
}

} // namespace Corvane::CVR
