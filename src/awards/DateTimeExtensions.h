#pragma once

#include "core/runtime/DateTime.h"

#include <cstdint>

// The module's times: seconds since 1970-01-01 00:00 of the date's own
// fields. The date's kind is not looked at, so a local wall-clock date gives
// local wall-clock seconds, and that is what the module stores and posts.
namespace Corvane::Awards::DateTimeExtensions {

// Whole seconds, truncated toward zero; a date before 1970 gives the two's
// complement of the negative count.
std::uint64_t ToUnixTime(const Core::DateTime& date);
// 1970-01-01 00:00 plus the seconds, or 1970-01-01 itself when the sum is
// past the last representable date.
Core::DateTime ToDateTimeFromUnix(std::uint64_t seconds);
// Whole seconds from `start` to CTime::Now().
std::int32_t GetTime1s(const Core::DateTime& start);

} // namespace Corvane::Awards::DateTimeExtensions
