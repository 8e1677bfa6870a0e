#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The short number formats of the avatars' progress texts: below 1,000 the
// grouped number, then thousands with "K" and millions with "M", with at
// most one decimal in the current culture's separators.
namespace Corvane::Avatars::AvatarsIntExt {

// The current culture's formatting of a value with a pattern of the
// culture formatter: "N0" (grouped, no decimals) or "F1" (one decimal).
using CultureFormat = std::function<std::string(double value, std::string_view pattern)>;

std::string FormatNumber(std::int32_t n, const CultureFormat& culture);
std::string FormatNumberFloor(std::int32_t n, const CultureFormat& culture);
std::string FormatNumberCeiling(std::int32_t n, const CultureFormat& culture);
// Floors to the hundreds, then rounds the tenths up: 1,210 is 1.3K.
std::string FormatNumberFloorThenCeiling(std::int32_t n, const CultureFormat& culture);

} // namespace Corvane::Avatars::AvatarsIntExt
