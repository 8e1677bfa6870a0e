#pragma once

#include <cstdint>

#include "core/runtime/DateTime.h"

namespace Corvane::Extensions::DateTimeUnix {

// Unix seconds, as event records store times. The date's time-zone mark is
// ignored both ways.
class CoreDateTimeUnixExt {
public:
    static constexpr std::int64_t UnixEpochTicks = Core::DateTime::UnixEpochTicks;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    CoreDateTimeUnixExt() = delete;

    // Whole seconds since 1970-01-01 00:00, toward zero, cut to 32 bits.
    static std::uint32_t ToUnixTimestamp(const Core::DateTime& date);
    static Core::DateTime FromUnixTimestamp(std::uint32_t seconds);
    static std::int64_t ToUnixTimestamp64(const Core::DateTime& date);
    // Throws ArgumentOutOfRangeException("ticks") past the last date.
    static Core::DateTime FromUnixTimestamp64(std::int64_t seconds);
};

} // namespace Corvane::Extensions::DateTimeUnix
