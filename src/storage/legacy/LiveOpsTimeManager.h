#pragma once

#include <cstdint>

#include "core/runtime/DateTime.h"

namespace Corvane::LiveOps {

// Dates of the legacy module, packed as the decimal digits yyyyMMddHHmmss
// in a signed 64-bit number.
namespace LiveOpsTimeManager {

// True with the date (no time zone attached) when the digits make a
// valid date and time; otherwise false with the device's local time now.
bool TryFromLiveopsLong(std::int64_t longTime, Core::DateTime& dateTime);
} // namespace LiveOpsTimeManager

} // namespace Corvane::LiveOps
