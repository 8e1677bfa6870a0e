#pragma once

#include "core/runtime/DateTime.h"
#include "core/runtime/TimeSpan.h"

#include <cstdint>

// The module's time helpers, on the game's one clock.
namespace Corvane::Tallyrun::Tournaments::Optimize {

// The device's zone's offset from UTC now (daylight saving included).
Core::TimeSpan GetTimeZoneOffset();
// Whole seconds since 1970-01-01 00:00 UTC; a local date goes through the
// device's zone, any other is taken as UTC.
std::int64_t FromLocalTimeToUnixTimeStamp(Core::DateTime dateTime);
// The device's current UTC time in Unix seconds.
std::int64_t UtcNowUnixSeconds();
// The epoch plus `seconds`, shifted by the zone's offset taken now, still
// marked UTC: how claim dates are shown.
Core::DateTime ConvertFromUnixTimestamp(std::int64_t seconds);
// The hours part of the offset, cut toward zero and held to -12..12.
std::int32_t TimeZoneHours();

} // namespace Corvane::Tallyrun::Tournaments::Optimize
