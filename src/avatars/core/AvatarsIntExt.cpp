/*
 * Picks the unit from the number before any rounding, scales it to tenths of that unit, rounds as
 * the chosen function asks and leaves digits and separators to the culture formatter.
 */
#include "avatars/core/AvatarsIntExt.h"

#include <cmath>

namespace Corvane::Avatars::AvatarsIntExt {

namespace {

// "#,0": grouped, no decimals.
std::string Whole(std::int32_t n, const CultureFormat& culture) {
    return culture(static_cast<double>(n), "N0");
}

// "0.#" and a literal suffix: one decimal, left out when it rounds to zero.
std::string Short(double value, const CultureFormat& culture, char suffix) {
    // Decides on the value rounded to tenths: 2.04 is 20 tenths and takes F0, while 2.25 is 23 and
    // takes F1.
    const bool wholeTenths = std::fmod(std::round(value * 10.0), 10.0) == 0.0;
    return culture(value, wholeTenths ? "F0" : "F1") + suffix;
}

template <class Round> std::string Rounded(std::int32_t n, const CultureFormat& culture, Round round) {
    if (n < 1'000) {
        return Whole(n, culture);
    }
    // Rounding does not change the unit afterwards: the ceiling of 999,901 is 10,000 tenths, which
    // is 1000 with K and not 1M.
    if (n < 1'000'000) {
        return Short(round(n / 100.0) / 10.0, culture, 'K');
    }
    return Short(round(n / 100'000.0) / 10.0, culture, 'M');
}

} // namespace

std::string FormatNumber(std::int32_t n, const CultureFormat& culture) {
    return Rounded(n, culture, [](double tenths) { return tenths; });
}

std::string FormatNumberFloor(std::int32_t n, const CultureFormat& culture) {
    return Rounded(n, culture, [](double tenths) { return std::floor(tenths); });
}

std::string FormatNumberCeiling(std::int32_t n, const CultureFormat& culture) {
    return Rounded(n, culture, [](double tenths) { return std::ceil(tenths); });
}

std::string FormatNumberFloorThenCeiling(std::int32_t n, const CultureFormat& culture) {
    if (n < 1'000) {
        return Whole(n, culture);
    }
    if (n <= 999'999) {
        // The last digit is dropped before the ceiling: 1,209 becomes 120, then 12 tenths, so
        // 1.2K, where the plain ceiling gives 1.3K.
        return Short(std::ceil(std::floor(n / 10.0) / 10.0) / 10.0, culture, 'K');
    }
    return Short(std::ceil(std::floor(n / 10'000.0) / 10.0) / 10.0, culture, 'M');
}

} // namespace Corvane::Avatars::AvatarsIntExt
