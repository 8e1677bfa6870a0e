/*
 * Counts set bits over a number of positions that may exceed the value's width. The three
 * overloads turn the value into an unsigned one and share Count, which avoids a loop over
 * positions.
 */
#include "core/extensions/CoreEnumExt.h"

#include <bit>

namespace Corvane::Extensions::CoreEnumExt {
namespace {

// Whole turns of the width, then the rest: the same as reading bit
// (i mod width) at every position.
template <typename Bits> std::uint8_t Count(Bits bits, int significantBytes) {
    if (significantBytes <= 0) {
        return 0;
    }
    constexpr int Width = sizeof(Bits) * 8;
    const auto turns = static_cast<unsigned>(significantBytes / Width);
    const int rest = significantBytes % Width;
    // A rest of 0 is handled apart because shifting by the full width is undefined.
    const Bits restMask = rest == 0 ? Bits{0} : static_cast<Bits>(~Bits{0} >> (Width - rest));
    // For a 32-bit value of -1 and 40 positions: one turn gives 32, the rest 8, together 40.
    return static_cast<std::uint8_t>(
        turns * static_cast<unsigned>(std::popcount(bits)) +
        static_cast<unsigned>(std::popcount(static_cast<Bits>(bits & restMask))));
}

} // namespace

std::uint8_t CountBits(std::int64_t value, int significantBytes) {
    return Count(static_cast<std::uint64_t>(value), significantBytes);
}

std::uint8_t CountBits(std::int32_t value, int significantBytes) {
    return Count(static_cast<std::uint32_t>(value), significantBytes);
}

std::uint8_t CountBits(std::uint8_t value, int significantBytes) {
    return Count(static_cast<std::uint32_t>(value), significantBytes);
}

} // namespace Corvane::Extensions::CoreEnumExt
