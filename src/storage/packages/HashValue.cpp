/*
 * Turns a name into its 32-bit hash, over bytes for ASCII text and over UTF-16 units otherwise.
 * Hash picks the unit width, Lookup2 consumes twelve units per round, and Mix blends the three
 * running words. The constants, shifts and order of steps all shape the result, so a change to one
 * of them stops names from matching the hashes stored in packages.
 */
#include "storage/packages/HashValue.h"

#include "base/Utf8.h"

#include <algorithm>

namespace Corvane::CVR {

namespace {

// lookup2 over units of any width; a unit is added with its whole value at
// its byte position, so a unit above 0xFF carries into the next position.
template <typename Unit> std::uint32_t Lookup2(const Unit* k, std::size_t n) {
    auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(k[i]); };
    std::uint32_t a = 0x9e3779b9;
    std::uint32_t b = 0x9e3779b9;
    std::uint32_t c = 0;
    std::size_t left = n;
    while (left >= 12) {
        a += u(0) + (u(1) << 8) + (u(2) << 16) + (u(3) << 24);
        b += u(4) + (u(5) << 8) + (u(6) << 16) + (u(7) << 24);
        c += u(8) + (u(9) << 8) + (u(10) << 16) + (u(11) << 24);
        HashValue::Mix(a, b, c);
        k += 12;
        left -= 12;
    }
    // This adds the total number of units, not the rest. The tail below adds to c from bit 8
    // upwards and leaves the lowest byte to the count.
    c += static_cast<std::uint32_t>(n);
    // Falls through from the last remaining unit to the first. For 14 units, one round takes 12, c
    // grows by 14, and cases 2 and 1 add the last two to a; k has moved on, so u(0) is then the
    // thirteenth unit.
    switch (left) {
    case 11:
        c += u(10) << 24;
        [[fallthrough]];
    case 10:
        c += u(9) << 16;
        [[fallthrough]];
    case 9:
        c += u(8) << 8;
        [[fallthrough]];
    case 8:
        b += u(7) << 24;
        [[fallthrough]];
    case 7:
        b += u(6) << 16;
        [[fallthrough]];
    case 6:
        b += u(5) << 8;
        [[fallthrough]];
    case 5:
        b += u(4);
        [[fallthrough]];
    case 4:
        a += u(3) << 24;
        [[fallthrough]];
    case 3:
        a += u(2) << 16;
        [[fallthrough]];
    case 2:
        a += u(1) << 8;
        [[fallthrough]];
    case 1:
        a += u(0);
        [[fallthrough]];
    default:
        break;
    }
    HashValue::Mix(a, b, c);
    return c;
}

} // namespace

void HashValue::Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
    // Each step uses values the steps before it have just changed, and unsigned wraparound is part
    // of the result, so no line can be moved.
    a -= b;
    a -= c;
    a ^= c >> 13;
    b -= c;
    b -= a;
    b ^= a << 8;
    c -= a;
    c -= b;
    c ^= b >> 13;
    a -= b;
    a -= c;
    a ^= c >> 12;
    b -= c;
    b -= a;
    b ^= a << 16;
    c -= a;
    c -= b;
    c ^= b >> 5;
    a -= b;
    a -= c;
    a ^= c >> 3;
    b -= c;
    b -= a;
    b ^= a << 10;
    c -= a;
    c -= b;
    c ^= b >> 15;
}

std::uint32_t HashValue::Hash(std::u16string_view szString) {
    return Lookup2(szString.data(), szString.size());
}

std::uint32_t HashValue::Hash(std::string_view utf8) {
    // ASCII text is its own UTF-16: hash the bytes without converting.
    const bool ascii =
        std::all_of(utf8.begin(), utf8.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    if (ascii) {
        return Lookup2(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size());
    }
    const std::u16string units = Base::Utf8::ToUtf16(utf8);
    return Lookup2(units.data(), units.size());
}

} // namespace Corvane::CVR
