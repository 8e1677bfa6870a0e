#pragma once

#include "core/runtime/DateTime.h"

#include <cstdint>

namespace Corvane::Extensions::DateTimeUnix {

// Unix seconds, as event records store times. The date's time-zone mark is
// ignored both ways.
namespace CoreDateTimeUnixExt {

inline constexpr std::int64_t UnixEpochTicks = Core::DateTime::UnixEpochTicks;
inline constexpr std::int64_t TicksPerSecond = 10'000'000;

// Whole seconds since 1970-01-01 00:00, toward zero, cut to 32 bits.
std::uint32_t ToUnixTimestamp(const Core::DateTime& date);
Core::DateTime FromUnixTimestamp(std::uint32_t seconds);
std::int64_t ToUnixTimestamp64(const Core::DateTime& date);
// Throws ArgumentOutOfRangeException("ticks") past the last date.
Core::DateTime FromUnixTimestamp64(std::int64_t seconds);
} // namespace CoreDateTimeUnixExt

} // namespace Corvane::Extensions::DateTimeUnix
