#pragma once

#include <bit>
#include <cstdint>

namespace Corvane::Tallyrun::Generators {

// Sets of the digits 1 to 9 as bit masks (bit d for digit d), in the order a
// sorted set enumerates them, so that index draws match the set's order.
class DigitMask {
public:
    static constexpr std::uint16_t AllDigits = 0x3FE;

    static constexpr std::uint16_t Bit(int digit) { return static_cast<std::uint16_t>(1u << digit); }
    static constexpr std::uint16_t Without(std::uint16_t set, int digit) {
        return static_cast<std::uint16_t>(set & ~Bit(digit));
    }
    static constexpr bool Contains(std::uint16_t set, int digit) { return (set & Bit(digit)) != 0; }
    static int Count(std::uint16_t set) { return std::popcount(static_cast<unsigned>(set)); }
    // The digit at `index` in ascending order; an index past the set throws
    // ArgumentOutOfRangeException("index").
    static int Nth(std::uint16_t set, int index);
};

} // namespace Corvane::Tallyrun::Generators
