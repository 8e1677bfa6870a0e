#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Utils {

// A set of 8 or 16 flags in one unsigned integer, to and from which it
// converts implicitly. Bit indexes are taken modulo 32, as shifts of a 32-bit
// integer are; bits beyond the width are dropped.
template <typename Bits> class BasicBitMask {
public:
    static constexpr int Width = sizeof(Bits) * 8;

    constexpr BasicBitMask(Bits mask = 0) : _mask(mask) {} // NOLINT(google-explicit-constructor)
    constexpr operator Bits() const { return _mask; }      // NOLINT(google-explicit-constructor)

    constexpr bool Get(int bitIdx) const { return (_mask & Bit(bitIdx)) != 0; }
    constexpr void Set(int bitIdx) { _mask = static_cast<Bits>(_mask | Bit(bitIdx)); }
    constexpr void Clear(int bitIdx) { _mask = static_cast<Bits>(_mask & ~Bit(bitIdx)); }
    constexpr void Reset() { _mask = 0; }

    // Each "0" or "1" of `text` is the next bit, the first one bit 0; other
    // characters are skipped; reading stops after Width digits.
    static constexpr BasicBitMask Parse(std::string_view text) {
        BasicBitMask result;
        int bit = 0;
        for (const char c : text) {
            if (bit == Width) {
                break;
            }
            if (c == '0' || c == '1') {
                if (c == '1') {
                    result.Set(bit);
                }
                ++bit;
            }
        }
        return result;
    }

private:
    static constexpr std::uint32_t Bit(int bitIdx) { return std::uint32_t{1} << (bitIdx & 31); }

    Bits _mask;
};

using BitMask8 = BasicBitMask<std::uint8_t>;
using BitMask16 = BasicBitMask<std::uint16_t>;

} // namespace Corvane::Tallyrun::Utils
