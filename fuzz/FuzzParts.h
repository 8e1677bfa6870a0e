#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// For targets that make several files of one input: the input's next part,
// a two-byte little-endian length and then that many bytes (fewer at the
// end), or with `last` all that is left. `bytes` moves past what was taken.
inline std::vector<std::uint8_t> TakePart(std::span<const std::uint8_t>& bytes, bool last = false) {
    std::size_t length = bytes.size();
    if (!last) {
        length = bytes.size() < 2 ? 0 : std::min<std::size_t>(bytes[0] | bytes[1] << 8, bytes.size() - 2);
        bytes = bytes.subspan(std::min<std::size_t>(2, bytes.size()));
    }
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    bytes = bytes.subspan(length);
    return part;
}
